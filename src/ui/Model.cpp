/*
 * Keeps the control tree consistent without any window: check marks, range positions, key routing,
 * list metrics and removal. Parent links carry state downwards, so a button can be pressed only if
 * everything it lies on is enabled and visible, and a list takes its DPI from its form. The form
 * owns its controls in controls_; byName_ and held_ point into that list and must change with it.
 */
#include "ui/Model.h"

#include <algorithm>

namespace wd::ui {

void MenuItem::setChecked(bool value) {
    // Unchecking a radio item leaves its siblings alone, so a group can end with none checked.
    if (value && radioItem && parent) {
        // Radio items share their parent menu's item list.
        std::vector<MenuItem*>* siblings = nullptr;
        if (auto* menu = dynamic_cast<PopupMenu*>(parent)) siblings = &menu->items;
        if (auto* item = dynamic_cast<MenuItem*>(parent)) siblings = &item->items;
        if (siblings)
            for (MenuItem* other : *siblings)
                if (other != this && other->radioItem) other->checked = false;
    }
    checked = value;
}

void Range::setPosition(int value) {
    // Clamping comes first: at position 100 with max 100, setting 120 changes nothing and onChange
    // stays silent.
    value = std::clamp(value, min, max);
    if (value == position) return;
    position = value;
    if (onChange) onChange();
}

bool Control::wantsKey(unsigned key) const {
    return std::find(wantsKeys.begin(), wantsKeys.end(), key) != wantsKeys.end();
}

namespace {

// Shown and usable: enabled and visible, and so is everything it lies on.
bool Pressable(const Control& control) {
    for (const Control* c = &control; c; c = c->parent)
        if (!c->enabled || !c->visible) return false;
    return true;
}

bool IsPushButton(const Control& control) {
    return control.kind == Kind::Button || control.kind == Kind::BitBtn;
}

Control* FirstButton(const Form& form, bool Control::*role) {
    for (const auto& c : form.controls())
        if ((*c).*role && IsPushButton(*c) && Pressable(*c)) return c.get();
    return nullptr;
}

}  // namespace

KeyRoute RouteKey(const Form& form, Control* focused, unsigned key, bool shift) {
    using To = KeyRoute::To;
    // A control that claims a key gets it even if it is Tab, Enter or Escape.
    if (focused && focused->wantsKey(key)) return {To::Control, focused};
    if (key == key::Tab) return {shift ? To::PreviousControl : To::NextControl, nullptr};
    if (key == key::Enter) {
        if (focused && IsPushButton(*focused) && Pressable(*focused)) return {To::Press, focused};
        if (Control* button = FirstButton(form, &Control::isDefault)) return {To::Press, button};
    }
    if (key == key::Escape)
        if (Control* button = FirstButton(form, &Control::isCancel)) return {To::Press, button};
    // Enter and Escape also end here when no button takes them; focused may be null.
    return {To::Control, focused};
}

int DpiOf(const Control& control) {
    for (const Control* c = &control; c; c = c->parent)
        if (c->kind == Kind::Form) return static_cast<const Form*>(c)->dpi;
    return DesignDpi;
}

int ListView::rowHeight() const { return Scaled(DesignRowHeight, DpiOf(*this)); }
int ListView::checkBand() const { return Scaled(DesignCheckBand, DpiOf(*this)); }
int ListView::labelLeft() const { return Scaled(DesignLabelLeft, DpiOf(*this)); }
int ListView::firstRowInView() const {
    const int h = rowHeight();
    return h > 0 ? std::max(0, scrollY) / h : 0;
}
// A row cut by either edge counts, and one more for a partly scrolled top.
int ListView::rowsInView() const {
    const int h = rowHeight();
    // Bounds are scaled before dividing: a scaled height of 110 with rows of 20 gives 5 + 2 = 7.
    return h > 0 ? Scaled(bounds.height(), DpiOf(*this)) / h + 2 : static_cast<int>(items.size());
}

void Range::setMax(int value) {
    // At position 80, a new maximum of 50 moves the position to 50 and runs onChange.
    max = std::max(value, min);
    setPosition(position);
}

Control* Form::find(const std::string& controlName) const {
    auto it = byName_.find(controlName);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::remove(Control& control) {
    // The list grows while it is walked, which gathers descendants at every depth; hence the index
    // loop.
    std::vector<Control*> doomed{&control};
    for (std::size_t i = 0; i < doomed.size(); ++i)
        for (auto& c : controls_)
            if (c->parent == doomed[i]) doomed.push_back(c.get());
    for (Control* c : doomed) {
        // The name may now belong to another control, whose entry must stay.
        auto it = byName_.find(c->name);
        if (it != byName_.end() && it->second == c) byName_.erase(it);
        held_.erase(c);
    }
    const std::set<const Control*> gone(doomed.begin(), doomed.end());
    std::erase_if(controls_, [&](const std::unique_ptr<Control>& c) { return gone.count(c.get()) > 0; });
}

}  // namespace wd::ui
