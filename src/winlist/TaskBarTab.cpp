// The "Task Bar" tab: the arrangement buttons, the window list and the
// selection buttons under it.
#include "app/TaskMain.h"

namespace wd {

void TaskMain::buildTaskBarTab() {
    ui::Control* tab = tabSheet1;
    tab->hint = "ﾀｽｸﾊﾞｰの操作をします";
    auto button = [&](const char* name, int x, int y, const char* caption, int w = 88, int h = 20) {
        return &place(form, name, tab, rectXYWH(x, y, w, h), caption);
    };
    buttonMinimize = button("ButtonMinimize", 0, 0, "全て最小化");
    buttonMaximize = button("ButtonMaximize", 89, 0, "選択して最大化");
    buttonMaximize->enabled = false;
    buttonHorizontal = button("ButtonHorizontal", 0, 21, "上下に並べて表示");
    buttonVertical = button("ButtonVertical", 89, 21, "左右に並べて表示");
    buttonCascade = button("ButtonCascade", 0, 42, "重ねて表示");
    buttonClose = button("ButtonClose", 89, 42, "リストアップ");
    buttonUndo = button("ButtonUndo", 0, 63, "Undo");
    buttonRestore = button("ButtonRestore", 89, 63, "選択して戻す");
    buttonRestore->enabled = false;

    listView1 = &place<ui::ListView>(form, "ListView1", tab, rectXYWH(0, 84, 178, 173));
    listView1->checkBoxes = true;
    listView1->color = cl::White;

    buttonSelectAll = button("ButtonSelectAll", 0, 259, "全て選択", 57);
    bitBtnReverse = &place(form, "BitBtnReverse", tab, rectXYWH(58, 259, 35, 20), "反転", ui::Kind::BitBtn);
    bitBtnMyGroup1 = &place(form, "BitBtnMyGroup1", tab, rectXYWH(94, 259, 20, 20), "MG", ui::Kind::BitBtn);
    bitBtnGroup1 = &place(form, "BitBtnGroup1", tab, rectXYWH(115, 259, 20, 20), "G", ui::Kind::BitBtn);
    bitBtnFolder = &place(form, "BitBtnFolder", tab, rectXYWH(136, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnBrowser = &place(form, "BitBtnBrowser", tab, rectXYWH(157, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnMessage = &place(form, "BitBtnMessage", tab, rectXYWH(16, 21, 145, 41), {}, ui::Kind::BitBtn);
    bitBtnMessage->visible = false;
    bitBtnMessage->fontColor = cl::Red;
    bitBtnMessage->bold = true;

    // The list's own commands; the arrangement buttons are wired with theirs.
    buttonClose->onClick = [this] { ButtonCloseClick(); };
    buttonSelectAll->onClick = [this] { ButtonSelectAllClick(); };
    bitBtnReverse->onClick = [this] { BitBtnReverseClick(); };
    buttonListup->onClick = [this] { ButtonListupClick(); };
    listView1->onClick = [this] { ListView1Click(); };
    listView1->onMouseDown = [this](const ui::MouseEvent& e) { ListView1MouseDown(e); };
    listView1->onMouseMove = [this](int x, int y) { ListView1MouseMove(x, y); };
    listView1->onInfoTip = [this] { return ListView1InfoTip(); };
    listView1->onKeyDown = [this](unsigned key) { ListView1KeyDown(key); };
    listView1->onKeyUp = [this](unsigned key) { ListView1KeyUp(key); };

    // Select all and reverse are also offered on the right button of their
    // buttons.
    auto& selection = form.add<ui::PopupMenu>("PopupMenuSelection", &form);
    popupMenuSelectAll = &addMenuItem(form, selection, "PopupMenuSelectAll", "全て選択(&A)");
    popupMenuReverse = &addMenuItem(form, selection, "PopupMenuReverse", "反転(&R)");
    popupMenuSelectAll->onClick = [this] { ButtonSelectAllClick(); };
    popupMenuReverse->onClick = [this] { BitBtnReverseClick(); };
    buttonSelectAll->popupMenu = &selection;
    bitBtnReverse->popupMenu = &selection;
}

void TaskMain::buildTitleMenu() {
    popupMenuBtnSmall = &form.add<ui::PopupMenu>("PopupMenuBtnSmall", &form);
    auto item = [&](const char* name, const char* caption) {
        return &addMenuItem(form, *popupMenuBtnSmall, name, caption);
    };
    popupMenuTimeDate = item("PopupMenuTimeDate", "日付と時刻の調整(&A)");
    popupCascade = item("PopupCascade", "重ねて表示(&S)");
    popupHorizontal = item("PopupHorizontal", "上下に並べて表示(&H)");
    popupVertical = item("PopupVertical", "左右に並べて表示(&E)");
    item("N1", "-");
    popupRestore = item("PopupRestore", "選択して元のｻｲｽﾞに戻す(&R)");
    popupRestore->visible = false;
    popupMinimize = item("PopupMinimize", "全ｳｨﾝﾄﾞｳを最小化(&M)");
    popupMaximize = item("PopupMaximize", "選択して最大化(&X)");
    popupMaximize->visible = false;
    popupClose = item("PopupClose", "選択して閉じる(&C)");
    popupClose->visible = false;
    popupClose->onClick = [this] { ButtonCloseClick(); };
    popupUndo = item("PopupUndo", "元に戻す(&U)");
    popupUndo->enabled = false;
    item("N2", "-");
    popupTaskmgr = item("PopupTaskmgr", "タスクマネージャ(&K)...");
    popupTaskmgr->enabled = false;
    item("N3", "-");
    popupProperty = item("PopupProperty", "プロパティ(&R)");
    labelTitle->hint = "ﾀﾞﾌﾞﾙｸﾘｯｸでﾒｲﾝﾊﾟﾈﾙ表示、右ｸﾘｯｸでﾒﾆｭｰ表示";
    labelTitle->popupMenu = popupMenuBtnSmall;
}

}  // namespace wd
