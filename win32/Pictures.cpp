/*
 * Makes bitmaps that the caller owns, either from a named resource of the running module or by
 * drawing one shell icon into a new bitmap; an empty result means there is no picture, and callers
 * have to test for it.
 */
#include "Pictures.h"

#include <shellapi.h>

#include "Wide.h"

namespace wd::win32 {

HIMAGELIST ShellSmallImages() {
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L"", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

Bitmap ResourceBitmap(const std::string& name) {
    if (name.empty()) return Bitmap();
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), widen(name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
}

Bitmap SmallIconBitmap(int index) {
    HIMAGELIST images = index >= 0 ? ShellSmallImages() : nullptr;
    int w = 0, h = 0;
    // Valid indexes end one below the count: with 50 images, 49 is drawn and 50 gives an empty
    // bitmap.
    if (!images || !ImageList_GetIconSize(images, &w, &h) || index >= ImageList_GetImageCount(images)) return Bitmap();
    HDC screen = GetDC(nullptr);
    Bitmap bitmap(CreateCompatibleBitmap(screen, w, h));
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (bitmap && dc) {
        HGDIOBJ old = SelectObject(dc, bitmap.get());
        RECT all{0, 0, w, h};
        FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
        ImageList_Draw(images, index, dc, 0, 0, ILD_TRANSPARENT);
        // The bitmap must leave the DC before it is handed on, since a bitmap can be selected into
        // only one DC at a time.
        SelectObject(dc, old);
    }
    if (dc) DeleteDC(dc);
    return bitmap;
}

}  // namespace wd::win32
