// A program that tells what reached it: started with arguments, it appends
// two lines to wdargs.txt beside itself, UTF-8, the arguments after its own
// name separated by tabs: "crt" and the C run-time's splitting of its
// command line, "shell" and CommandLineToArgvW's. Then it ends.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::string line(const char* name, int argc, wchar_t** argv) {
    std::string out = name;
    for (int i = 1; i < argc; ++i) {
        out += '\t';
        out += utf8(argv[i]);
    }
    out += '\n';
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::string text = line("crt", argc, argv);
    int count = 0;
    if (wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count)) {
        text += line("shell", count, split);
        LocalFree(split);
    }
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.resize(path.find_last_of(L'\\') + 1);
    path += L"wdargs.txt";
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
