#include "ProgramIcons.h"

#include <shellapi.h>

#include "Wide.h"
#include "WinPlatform.h"
#include "platform/Redirection.h"

namespace wd::win32 {

namespace {

// The icon the image shows, and every handle obtained for it.
struct Obtained {
    // Borrowed from one of the owners below, so it is valid only as long as this struct lives.
    HICON shown = nullptr;
    Icon large, small, shell;
};

// The icon numbered `index` of an icon-bearing file.
void extract(const std::wstring& file, int index, bool small, Obtained& got) {
    // Only an index below the count the system reports is asked for: asked
    // beyond it, the system may write handles that are none.
    const UINT count = ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0);
    if (index < 0 || count == 0xFFFFFFFF || static_cast<UINT>(index) >= count) return;
    HICON large = nullptr, smallIcon = nullptr;
    if (ExtractIconExW(file.c_str(), index, &large, &smallIcon, 1) == 0) return;
    got.large.reset(large);
    got.small.reset(smallIcon);
    got.shown = small ? smallIcon : large;
}

// The shell's icon of a file in Sysnative, which it cannot parse (no
// folder listing shows that window of a 32-bit program on the 64-bit
// System32): what the shell shows for it, taken without the shell's
// parsing: a program's first icon, anything else its type's.
void shellIconInSysnative(const ui::FileIcon& want, const std::wstring& file, bool small, Obtained& got) {
    if (IsProgramFile(want.file)) extract(file, 0, small, got);
    if (got.shown) return;
    const DWORD a = GetFileAttributesW(file.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return;
    SHFILEINFOW info{};
    const DWORD kind = (a & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (SHGetFileInfoW(file.c_str(), kind, &info, sizeof info,
                       SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | (small ? SHGFI_SMALLICON : 0)))
        got.shell.reset(info.hIcon);
    got.shown = got.shell.get();
}

void obtain(const ui::FileIcon& want, Obtained& got) {
    const std::wstring file = widen(want.file);
    const bool small = want.size <= 16;
    if (!want.shellIcon) {
        extract(file, want.index, small, got);
        return;
    }
    SHFILEINFOW info{};
    if (SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_ICON | (small ? SHGFI_SMALLICON : 0)))
        got.shell.reset(info.hIcon);
    got.shown = got.shell.get();
    if (!got.shown && SystemNamedPath(want.file, CurrentSystemFolders()) != want.file)
        shellIconInSysnative(want, file, small, got);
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
