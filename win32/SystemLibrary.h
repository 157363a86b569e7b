#pragma once
// Libraries come from the system folder only: a DLL of a system library's
// name left beside the program (a downloads folder, say) is never loaded.
#include <windows.h>

namespace wd::win32 {

// Before anything else is loaded: the default search of this process
// becomes the system folder, and the current folder leaves it.
void RestrictLibrarySearch();

// A system library by its file name, from the system folder.
HMODULE LoadSystemLibrary(const wchar_t* name);

}  // namespace wd::win32
