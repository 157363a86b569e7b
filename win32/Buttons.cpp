// Push buttons, bitmap buttons and check boxes: the system's BUTTON class,
// so that screen readers and automation find them with their captions.
#include <windowsx.h>

#include "FormView.h"
#include "ProgramIcons.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"
#include "Pictures.h"  // a bitmap button's picture
#include "ui/Gestures.h"

namespace wd::win32 {

void ButtonWidget::create(HWND parent) {
    DWORD style = WS_TABSTOP;
    if (kind == ui::Kind::CheckBox) style |= BS_AUTOCHECKBOX;
    else if (kind == ui::Kind::BitBtn) style |= BS_OWNERDRAW;
    else style |= control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    createWindow(L"BUTTON", style, 0, parent);
}

void ButtonWidget::pushOwn() {
    if (kind == ui::Kind::BitBtn) pushPicture();
    auto* box = dynamic_cast<ui::CheckBox*>(&control);
    // Held against what the box shows now: another hand may have set it.
    if (box && (SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED) != box->checked)
        SendMessageW(hwnd(), BM_SETCHECK, box->checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (kind == ui::Kind::BitBtn && control.fileIcon != glyphOf_) {
        glyphOf_ = control.fileIcon;
        glyph_ = DrawProgramIcon(glyphOf_);
        InvalidateRect(hwnd(), nullptr, FALSE);
    }
}

// An owner-drawn button reports a quick second click as a double click and
// is not pressed by it; a bitmap button is pressed by every click, as a
// push button is. The model still hears the double click.
bool ButtonWidget::message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    if (kind != ui::Kind::BitBtn || msg != WM_LBUTTONDBLCLK) return false;
    result = callNative(WM_LBUTTONDOWN, w, l);
    pressed(ui::MouseButton::Left, true, w, GET_X_LPARAM(l), GET_Y_LPARAM(l));
    return true;
}

void ButtonWidget::command(WORD code, HWND) {
    if (code != BN_CLICKED) return;
    ui::Control* c = live();
    if (!c) return;
    const ui::Run run = [this](const std::function<void()>& handler) { fire(handler); };
    // The box turned its check over itself; the model takes it from there.
    if (auto* box = dynamic_cast<ui::CheckBox*>(c)) {
        ui::Check(*box, SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED, run);
        return;
    }
    FormView& v = view;
    if (ui::Press(*c, run, [&v](const ui::Form&) { return v.modal && !v.closing; })) renderer().syncAll();
}

bool ButtonWidget::drawItem(DRAWITEMSTRUCT& d) {
    if (kind != ui::Kind::BitBtn || !live()) return false;
    const bool pushed = (d.itemState & ODS_SELECTED) != 0;
    const bool disabled = (d.itemState & ODS_DISABLED) != 0;
    RECT r = d.rcItem;
    DrawFrameControl(d.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const std::wstring text = widen(control.caption);
    HGDIOBJ old = SelectObject(d.hDC, view.font(control.bold, control.underline));
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, disabled ? GetSysColor(COLOR_GRAYTEXT) : colorRef(control.fontColor));
    RECT t = r;
    InflateRect(&t, -view.px(2), -view.px(2));
    if (pushed) OffsetRect(&t, 1, 1);
    // The image sits in the middle, or left of a caption.
    if (glyph_) {
        BITMAP b{};
        GetObjectW(glyph_.get(), sizeof b, &b);
        const int y = t.top + ((t.bottom - t.top) - b.bmHeight) / 2;
        if (text.empty()) {
            DrawGlyph(d.hDC, glyph_.get(), t.left + ((t.right - t.left) - b.bmWidth) / 2, y);
        } else {
            DrawGlyph(d.hDC, glyph_.get(), t.left + 2, y);
            t.left += b.bmWidth + 4;
        }
    }
    // A caption with line breaks keeps them; one line sits in the middle.
    const bool oneLine = text.find(L'\n') == std::wstring::npos;
    if (oneLine) {
        DrawTextW(d.hDC, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        RECT measure = t;
        DrawTextW(d.hDC, text.c_str(), -1, &measure, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        OffsetRect(&t, 0, ((t.bottom - t.top) - (measure.bottom - measure.top)) / 2);
        DrawTextW(d.hDC, text.c_str(), -1, &t, DT_CENTER | DT_WORDBREAK);
    }
    SelectObject(d.hDC, old);
    if (text.empty() && !glyph_) drawPicture(d.hDC, t);  // a file's icon, or a picture
    if (d.itemState & ODS_FOCUS) {
        RECT f = r;
        InflateRect(&f, -view.px(3), -view.px(3));
        DrawFocusRect(d.hDC, &f);
    }
    return true;
}

void ButtonWidget::pushPicture() {
    if (control.image == pictureName_ && control.imageIndex == pictureIndex_) return;
    pictureName_ = control.image;
    pictureIndex_ = control.imageIndex;
    picture_ = ResourceBitmap(pictureName_);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

// A button without a caption shows its picture in the middle.
void ButtonWidget::drawPicture(HDC dc, const RECT& inside) const {
    int w = 0, h = 0;
    HIMAGELIST icons = nullptr;
    BITMAP b{};
    if (picture_ && GetObjectW(picture_.get(), sizeof b, &b)) {
        w = b.bmWidth, h = b.bmHeight;
    } else if (pictureName_.empty() && pictureIndex_ >= 0 && (icons = ShellSmallImages())) {
        ImageList_GetIconSize(icons, &w, &h);
    } else {
        return;
    }
    const int x = inside.left + ((inside.right - inside.left) - w) / 2;
    const int y = inside.top + ((inside.bottom - inside.top) - h) / 2;
    if (icons) ImageList_Draw(icons, pictureIndex_, dc, x, y, ILD_TRANSPARENT);
    else DrawGlyph(dc, picture_.get(), x, y);
}

HBRUSH ButtonWidget::controlColor(HDC dc, HWND) {
    if (kind != ui::Kind::CheckBox || !live()) return nullptr;
    return paintColors(dc, true);
}

}  // namespace wd::win32
