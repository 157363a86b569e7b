/*
 * Turns a file's icon into a bitmap and draws such bitmaps with one colour left out.
 * DrawProgramIcon lets obtain fetch the icon, paints it over the button-face colour and then
 * alters the bottom-left pixel. DrawGlyph reads that same pixel to learn which colour to skip, so
 * both must keep to the same corner.
 */
#include "ProgramIcons.h"

#include <shellapi.h>

#include "Wide.h"

namespace wd::win32 {

namespace {

// The icon the image shows, and every handle obtained for it.
struct Obtained {
    // Borrowed from one of the owners below, so it is valid only as long as this struct lives.
    HICON shown = nullptr;
    Icon large, small, shell;
};

void obtain(const ui::FileIcon& want, Obtained& got) {
    const std::wstring file = widen(want.file);
    const bool small = want.size <= 16;
    if (want.shellIcon) {
        SHFILEINFOW info{};
        // The icon the shell returns is the caller's to destroy, hence the owner.
        if (SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_ICON | (small ? SHGFI_SMALLICON : 0)))
            got.shell.reset(info.hIcon);
        got.shown = got.shell.get();
        return;
    }
    // Only an index below the count the system reports is asked for: asked
    // beyond it, the system may write handles that are none.
    const UINT count = ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0);
    // 0xFFFFFFFF is tested apart, because taken as a count it would let any index through. With 3
    // icons, indexes 0 to 2 pass.
    if (want.index < 0 || count == 0xFFFFFFFF || static_cast<UINT>(want.index) >= count) return;
    HICON large = nullptr, smallIcon = nullptr;
    if (ExtractIconExW(file.c_str(), want.index, &large, &smallIcon, 1) == 0) return;
    // Both sizes were extracted, so both need an owner, though only one is shown.
    got.large.reset(large);
    got.small.reset(smallIcon);
    got.shown = small ? smallIcon : large;
}

}  // namespace

Bitmap DrawProgramIcon(const ui::FileIcon& icon) {
    if (icon.empty()) return Bitmap();
    // Just two sizes are made: a wanted size of 20 gives 32.
    const int size = icon.size <= 16 ? 16 : 32;
    Obtained got;
    obtain(icon, got);
    HDC screen = GetDC(nullptr);
    Bitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (!bitmap || !dc) {
        if (dc) DeleteDC(dc);
        return Bitmap();
    }
    HGDIOBJ old = SelectObject(dc, bitmap.get());
    RECT all{0, 0, size, size};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (got.shown) DrawIconEx(dc, 0, 0, got.shown, size, size, 0, nullptr, DI_NORMAL);
    const COLORREF corner = GetPixel(dc, 0, size - 1);
    const BYTE red = GetRValue(corner);
    // A red of 192 becomes 193; 255 goes down to 254, since 256 does not fit in a byte.
    SetPixel(dc, 0, size - 1, RGB(red == 255 ? 254 : red + 1, GetGValue(corner), GetBValue(corner)));
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;  // the icon handles go with `got`
}

void DrawGlyph(HDC dc, HBITMAP glyph, int x, int y) {
    BITMAP info{};
    if (!glyph || !GetObjectW(glyph, sizeof info, &info)) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, glyph);
    // The colour has to be read from the bitmap itself, as a compatible bitmap may hold a colour
    // only as nearly as the screen format allows.
    const COLORREF transparent = GetPixel(memory, 0, info.bmHeight - 1);
    GdiTransparentBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, info.bmWidth, info.bmHeight, transparent);
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace wd::win32
