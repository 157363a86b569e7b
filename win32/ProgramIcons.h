#pragma once
// The image a bitmap button makes from a file's icon.
#include <windows.h>

#include "Handles.h"
#include "ui/Model.h"

namespace wd::win32 {

// DrawProgramIcon: the icon on a button-face square of 16 or 32 pixels,
// with the red of its bottom-left pixel moved by one, since the button
// takes that pixel's colour as the transparent one. A plain square when no
// icon could be had; null for no file.
Bitmap DrawProgramIcon(const ui::FileIcon& icon);

// Draws such an image at (x, y), its bottom-left pixel's colour transparent.
void DrawGlyph(HDC dc, HBITMAP glyph, int x, int y);

}  // namespace wd::win32
