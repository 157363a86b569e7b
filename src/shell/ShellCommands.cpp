#include "shell/ShellCommands.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

namespace {

const char* const kShellCommands[] = {
    "スクリーンセーバーの起動", "最近使ったファイルの削除", "日付と時刻のプロパティ",
    "タスクバーのプロパティ",   "ファイルの検索",           "コンピュータの検索",
    "Windowsのヘルプ",          "ファイル名を指定して実行", "Windowsの終了ダイアログ",
};

}  // namespace

void ShellCommands::build(ui::Control& tab) {
    ui::Form& form = m.form;
    comboBox1 = &ui::place<ui::ItemChoice>(form, "ComboBox1", &tab, rectXYWH(0, 0, 110, 21), {}, ui::Kind::ComboBox);
    comboBox1->hint = "選択して下さい";
    comboBox1->items.assign(std::begin(kShellCommands), std::end(kShellCommands));
    comboBox1->itemIndex = 0;

    popupMenuBtn = &form.add<ui::PopupMenu>("PopupMenuBtn", &form);
    btnSelectShell = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectShell", "ｼｪﾙ起動(&S)");
    btnSelectOpen = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectOpen", "選択して起動(&O)");
    btnSelectShell->radioItem = btnSelectOpen->radioItem = true;
    btnSelectShell->checked = true;
    m.frame.buttonOpen->popupMenu = popupMenuBtn;
}

void ShellCommands::WidenDropDown() { comboBox1->droppedWidth = comboBox1->bounds.width() * 3 / 2; }

void ShellCommands::ListCommandsInHint() {
    comboBox1->hint.clear();
    for (const std::string& item : comboBox1->items) comboBox1->hint += (comboBox1->hint.empty() ? "" : "\r\n") + item;
}

}  // namespace wd
