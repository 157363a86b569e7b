#include "groups/CategoryFilters.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

void CategoryFilters::build() {
    ui::Form& form = m.form;
    popupMenuBitBtnBrowser = &form.add<ui::PopupMenu>("PopupMenuBitBtnBrowser", &form);
    auto radio = [&](const char* name, const char* caption) {
        ui::MenuItem& item = ui::addMenuItem(form, *popupMenuBitBtnBrowser, name, caption);
        item.radioItem = true;
        return &item;
    };
    radio("Browser0", "InternetExplorer(&I)");
    radio("Browser1", "Netscape(&N)");
    radio("Browser2", "Opera(&O)");
    ui::MenuItem* all = radio("Browser3", "All(&A)");
    all->hint = "ﾌﾞﾗｳｻﾞの選択解除";
    all->checked = true;
    m.taskBar.bitBtnBrowser->popupMenu = popupMenuBitBtnBrowser;
}

}  // namespace wd
