// Popup menus: built from the model each time they open; the chosen item's
// handler runs once the menu has closed, as a menu's command arrives.
#include "Pictures.h"
#include "Renderer.h"
#include "Wide.h"
#include "ui/Gestures.h"

namespace wd::win32 {

namespace {

using Bitmap = Owned<HBITMAP, GdiTraits<HBITMAP>>;

// The items of one opened menu, and the pictures they show.
struct Built {
    std::vector<ui::MenuItem*> ids;
    std::vector<Bitmap> bitmaps;
};

void build(HMENU menu, const std::vector<ui::MenuItem*>& items, Built& built) {
    for (ui::MenuItem* item : items) {
        if (!item || !item->visible) continue;
        if (item->caption == "-") {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = widen(item->caption);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        info.fType = MFT_STRING | (item->radioItem ? MFT_RADIOCHECK : 0);
        info.fState = (item->checked ? MFS_CHECKED : 0) | (item->enabled ? 0 : MFS_GRAYED);
        info.dwTypeData = text.data();
        // A bitmap resource, or else a row's icon.
        Bitmap picture = !item->bitmapResource.empty() ? ResourceBitmap(item->bitmapResource)
                                                       : SmallIconBitmap(item->imageIndex);
        if (picture) {
            info.fMask |= MIIM_BITMAP;
            info.hbmpItem = picture.get();
            built.bitmaps.push_back(std::move(picture));
        }
        if (!item->items.empty()) {
            HMENU sub = CreatePopupMenu();  // freed with its parent menu
            build(sub, item->items, built);
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = sub;
        } else {
            built.ids.push_back(item);
            info.wID = static_cast<UINT>(built.ids.size());
        }
        InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    }
}

}  // namespace

void Renderer::popup(ui::PopupMenu& menu, Point screen) {
    if (menu.onPopup) menu.onPopup();
    syncAll();
    FormView* view = viewOwning(menu);
    HWND owner = view && view->hwnd() ? view->hwnd() : app_.get();
    Built items;
    Menu built(CreatePopupMenu());
    build(built.get(), menu.items, items);
    const std::vector<ui::MenuItem*>& ids = items.ids;
    if (GetMenuItemCount(built.get()) <= 0) return;
    // Without the owner in front the menu would not close on a click
    // elsewhere (opened from the notification area).
    if (GetForegroundWindow() != owner) SetForegroundWindow(owner);
    const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN |
                       (menu.trackRight ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON);
    menuOpen_ = true;
    hints_.menuOpens();
    const int chosen = static_cast<int>(TrackPopupMenu(built.get(), flags, screen.x, screen.y, 0, owner, nullptr));
    hints_.menuCloses();
    menuOpen_ = false;
    if (chosen <= 0 || static_cast<std::size_t>(chosen) > ids.size()) return;
    chosen_.push_back(Chosen{view ? &view->form : nullptr, ids[static_cast<std::size_t>(chosen) - 1]});
    PostMessageW(app_.get(), kMenuChosenMessage, 0, 0);
}

void Renderer::menuCommand() {
    if (chosen_.empty()) return;
    const Chosen c = chosen_.front();
    chosen_.pop_front();
    FormView* view = c.form ? viewOf(*c.form) : nullptr;
    if (!view || !view->alive(c.item)) return;  // the menu went meanwhile
    // Its check may turn over without a handler: the menu's model changed.
    const bool handled = static_cast<bool>(c.item->onClick);
    ui::Choose(*c.item, [this](const std::function<void()>& handler) { fire(handler); });
    if (!handled) syncAll();
}

}  // namespace wd::win32
