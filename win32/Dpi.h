#pragma once
// Pixels per inch as the system gives them to a program that declares
// itself aware of them: per monitor where the system knows monitors of
// their own DPI (Windows 10 1607 and later), else one DPI for the system.
// The functions of later systems are looked up at run time.
#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace wd::win32 {

// The DPI a system-aware program is given (that of the primary monitor at
// log-on).
int systemDpi();
// The DPI of the monitor a window is on, as the window is told it.
int windowDpi(HWND h);
// A system metric at a DPI (icons, frames), scaled from the system's own
// where the system has no metrics per DPI.
int metricForDpi(int index, int dpi);
// The window rectangle around a client rectangle, with the frame at a DPI.
void adjustForDpi(RECT& r, DWORD style, DWORD exStyle, int dpi);
// How much wider the window is than its inside, with the frame at a DPI
// (scaled from the system's frame where the system has none per DPI).
int frameWidthForDpi(DWORD style, DWORD exStyle, int dpi);

}  // namespace wd::win32
