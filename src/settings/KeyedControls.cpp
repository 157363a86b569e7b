// Controls outside the "Setting" tab whose state the settings file keeps:
// the shell command list on the "Launcher" tab and four menus. Built here
// with texts and kinds; what they do belongs to their own areas.
#include "app/TaskMain.h"

namespace wd {

namespace {

const char* const kShellCommands[] = {
    "スクリーンセーバーの起動", "最近使ったファイルの削除", "日付と時刻のプロパティ",
    "タスクバーのプロパティ",   "ファイルの検索",           "コンピュータの検索",
    "Windowsのヘルプ",          "ファイル名を指定して実行", "Windowsの終了ダイアログ",
};

// The favourite placements.
constexpr std::size_t kFavouriteSlots = 5;

}  // namespace

void TaskMain::buildKeyedControls() {
    comboBox1 = &place<ui::ItemChoice>(form, "ComboBox1", tabSheet2, rectXYWH(0, 0, 110, 21), {},
                                       ui::Kind::ComboBox);
    comboBox1->hint = "選択して下さい";
    comboBox1->items.assign(std::begin(kShellCommands), std::end(kShellCommands));
    comboBox1->itemIndex = 0;

    auto radio = [&](ui::Control& menu, const std::string& name, const std::string& caption) {
        ui::MenuItem& item = addMenuItem(form, menu, name, caption);
        item.radioItem = true;
        return &item;
    };

    // The mode of the title strip's "△".
    popupMenuBtn = &form.add<ui::PopupMenu>("PopupMenuBtn", &form);
    btnSelectShell = radio(*popupMenuBtn, "BtnSelectShell", "ｼｪﾙ起動(&S)");
    btnSelectOpen = radio(*popupMenuBtn, "BtnSelectOpen", "選択して起動(&O)");
    btnSelectShell->checked = true;
    buttonOpen->popupMenu = popupMenuBtn;

    // The cascade's direction: two independent marks.
    popupMenuCascade = &form.add<ui::PopupMenu>("PopupMenuCascade", &form);
    popupMenuCascade->autoPopup = false;
    popupMenuLeftCascade = &addMenuItem(form, *popupMenuCascade, "PopupMenuLeftCascade", "左から重ねる(&L)");
    popupMenuRightCascade = &addMenuItem(form, *popupMenuCascade, "PopupMenuRightCascade", "右から重ねる(&R)");
    popupMenuLeftCascade->checked = true;
    buttonCascade->popupMenu = popupMenuCascade;

    // The browser choice of the browser filter button.
    popupMenuBitBtnBrowser = &form.add<ui::PopupMenu>("PopupMenuBitBtnBrowser", &form);
    radio(*popupMenuBitBtnBrowser, "Browser0", "InternetExplorer(&I)");
    radio(*popupMenuBitBtnBrowser, "Browser1", "Netscape(&N)");
    radio(*popupMenuBitBtnBrowser, "Browser2", "Opera(&O)");
    ui::MenuItem* all = radio(*popupMenuBitBtnBrowser, "Browser3", "All(&A)");
    all->hint = "ﾌﾞﾗｳｻﾞの選択解除";
    all->checked = true;
    bitBtnBrowser->popupMenu = popupMenuBitBtnBrowser;

    // The per-window menu's favourites: choice and registration, one item
    // per slot; a slot's settings section is named after its registration item.
    popupMenuListView = &form.add<ui::PopupMenu>("PopupMenuListView", &form);
    popupMenuListView->autoPopup = false;
    listViewFavorite = &addMenuItem(form, *popupMenuListView, "ListViewFavorite", "お気に入り(&F)");
    listViewRegister = &addMenuItem(form, *popupMenuListView, "ListViewRegister", "お気に入り登録(&E)");
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        radio(*listViewFavorite, Numbered("ListViewF", n), n == 0 ? "未登録" : "");
        addMenuItem(form, *listViewRegister, Numbered("ListViewE", n), "未登録").autoCheck = true;
    }
    // The list opens it once its per-window items exist; until then a right
    // click there would show only the favourites' placeholders.
}

}  // namespace wd
