/*
 * Answers DPI questions through the per-DPI functions of user32, each looked up once, on first
 * use, and kept in a static. Where one is missing, older calls stand in, and systemDpi is the base
 * that the scaled results divide by.
 */
#include "Dpi.h"

#include "Handles.h"

namespace wd::win32 {

namespace {

constexpr int kDefaultDpi = 96;

// GetModuleHandleW adds no reference, so the handle must not be freed.
HMODULE user32() { return GetModuleHandleW(L"user32.dll"); }

}  // namespace

int systemDpi() {
    using Fn = UINT(WINAPI*)();
    static const Fn forSystem = lookup<Fn>(user32(), "GetDpiForSystem");
    if (forSystem) return static_cast<int>(forSystem());
    HDC dc = GetDC(nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : kDefaultDpi;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : kDefaultDpi;
}

int windowDpi(HWND h) {
    using Fn = UINT(WINAPI*)(HWND);
    static const Fn forWindow = lookup<Fn>(user32(), "GetDpiForWindow");
    // Zero stands for a missing function, a null window or a failed call; each then falls back to
    // the system's DPI.
    const int dpi = forWindow && h ? static_cast<int>(forWindow(h)) : 0;
    return dpi > 0 ? dpi : systemDpi();
}

int metricForDpi(int index, int dpi) {
    using Fn = int(WINAPI*)(int, UINT);
    static const Fn forDpi = lookup<Fn>(user32(), "GetSystemMetricsForDpi");
    if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
    // With the system at 96, a metric of 32 asked for at 144 gives 32 * 144 / 96 = 48.
    return MulDiv(GetSystemMetrics(index), dpi, systemDpi());
}

void adjustForDpi(RECT& r, DWORD style, DWORD exStyle, int dpi) {
    using Fn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const Fn forDpi = lookup<Fn>(user32(), "AdjustWindowRectExForDpi");
    if (forDpi && forDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
}

int frameWidthForDpi(DWORD style, DWORD exStyle, int dpi) {
    using Fn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const Fn forDpi = lookup<Fn>(user32(), "AdjustWindowRectExForDpi");
    RECT r{0, 0, 0, 0};
    if (forDpi && forDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi))) return r.right - r.left;
    // Emptied again, so that nothing from a failed call counts in the width.
    r = RECT{0, 0, 0, 0};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return MulDiv(r.right - r.left, dpi, systemDpi());
}

}  // namespace wd::win32
