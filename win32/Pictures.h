#pragma once
// The pictures that bitmap buttons and menu items show: bitmap resources of
// the program and icons of the shell's small-icon list (the window list's
// row icons).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Handles.h"

namespace wd::win32 {

// The shell's shared small-icon list; never destroyed by us.
HIMAGELIST ShellSmallImages();

// A bitmap resource of the program; its light greys take the system's 3-D
// colours, so that its see-through grey becomes the face colour.
Bitmap ResourceBitmap(const std::string& name);

// An icon of the shell's small-icon list on a square of the menu's colour,
// as a menu item shows it; null for no icon.
Bitmap SmallIconBitmap(int index);


}  // namespace wd::win32
