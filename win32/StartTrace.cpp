#include "StartTrace.h"

namespace wd::win32 {

StartTraceFile::StartTraceFile() {
    wchar_t name[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"WD_START_TRACE", name, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    file_ = name;
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&origin_);
    FILETIME created, exited, kernel, user, now;
    GetSystemTimeAsFileTime(&now);
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        const auto value = [](const FILETIME& f) {
            return static_cast<double>((static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
        };
        createdBeforeOrigin_ = (value(now) - value(created)) / 10000.0;
    }
    active_ = true;
    mark("entry");
}

void StartTraceFile::mark(const char* step) {
    if (!active_ || markCount_ == static_cast<int>(sizeof marks_ / sizeof marks_[0])) return;
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    marks_[markCount_++] = Mark{step, t.QuadPart};
}

StartTrace StartTraceFile::recorder() {
    if (!active_) return {};
    return StartTrace([this](const char* step) { mark(step); });
}

double StartTraceFile::ms(LONGLONG at) const {
    return createdBeforeOrigin_ + 1000.0 * static_cast<double>(at - origin_.QuadPart) /
                                      static_cast<double>(frequency_.QuadPart);
}

void StartTraceFile::end(const char* step) {
    if (!active_) return;
    mark(step);
    active_ = false;
    // Hundredths of a millisecond, written without the C library's printf.
    std::string text;
    for (int i = 0; i < markCount_; ++i) {
        const auto hundredths = static_cast<long long>(ms(marks_[i].at) * 100 + 0.5);
        std::string fraction = std::to_string(hundredths % 100);
        if (fraction.size() < 2) fraction.insert(0, "0");
        text += std::to_string(hundredths / 100) + "." + fraction + " " + marks_[i].step + "\n";
    }
    HANDLE f = CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD wrote = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(f);
}

}  // namespace wd::win32
