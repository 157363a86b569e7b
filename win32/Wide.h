#pragma once
// The one place where the core's UTF-8 meets the system's UTF-16, and the
// conversions between the seam's plain values and the system's.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace wd::win32 {

std::wstring widen(const std::string& utf8);
std::string narrow(const wchar_t* text, int length = -1);
inline std::string narrow(const std::wstring& text) { return narrow(text.c_str(), static_cast<int>(text.size())); }

// The system's text for an error code, without the trailing line break.
std::string systemMessage(DWORD code);
// An error code as "0x" and eight upper-case hexadecimal digits.
std::string hexCode(DWORD code);

// Window handles carry 32 significant bits; 64-bit Windows sign-extends them.
inline HWND toHwnd(Hwnd h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<std::int32_t>(h))); }
inline Hwnd fromHwnd(HWND h) { return static_cast<Hwnd>(reinterpret_cast<uintptr_t>(h)); }

inline RECT toRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect fromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// A model colour as the system draws it: system colours resolved.
COLORREF colorRef(Color c);

}  // namespace wd::win32
