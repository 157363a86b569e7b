/*
 * Converts text between UTF-8 and UTF-16, and turns error codes and model colours into what can be
 * shown or drawn. Both text conversions call the system twice, first to measure and then to fill.
 * systemMessage builds on narrow and hexCode.
 */
#include "Wide.h"


namespace wd::win32 {

std::wstring widen(const std::string& utf8) {
    // The system call rejects a length of zero, so empty text returns early.
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const wchar_t* text, int length) {
    if (!text) return {};
    if (length < 0) length = lstrlenW(text);
    if (length == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

std::string hexCode(DWORD code) {
    std::string text = "0x";
    // Takes the highest four bits first and keeps leading zeros: 5 gives 0x00000005.
    for (int shift = 28; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(code >> shift) & 0xF];
    return text;
}

std::string systemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, hence the LocalFree below; inserts stay unexpanded because
    // no arguments are passed.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (n && buffer) {
        std::wstring w(buffer, n);
        while (!w.empty() && (w.back() == L'\r' || w.back() == L'\n' || w.back() == L' ')) w.pop_back();
        text = narrow(w);
    }
    if (buffer) LocalFree(buffer);
    if (text.empty()) {
        text = "error " + hexCode(code);
    }
    return text;
}

COLORREF colorRef(Color c) {
    // The low byte is then a GetSysColor index, such as 15 for COLOR_BTNFACE.
    if (c & cl::SystemFlag) return GetSysColor(static_cast<int>(c & 0xFF));
    return static_cast<COLORREF>(c & 0xFFFFFF);
}

}  // namespace wd::win32
