/*
 * Collects timed marks in a fixed array and writes them out once as lines of text. BeginStartTrace
 * must come first: it takes the file name and the clock's origin, then installs record in
 * startMarks. That pointer is also the switch: EndStartTrace does nothing while it is null, and
 * clears it before formatting the marks.
 */
#include "StartTrace.h"

#include <windows.h>

#include <string>

#include "app/StartTrace.h"

namespace wd::win32 {

namespace {

struct Mark {
    // Only the pointer is kept, so the string must live until the file is written.
    const char* step;
    LONGLONG at;
};
Mark marks[96];
int markCount = 0;
LARGE_INTEGER frequency{}, origin{};
double createdBeforeOrigin = 0;  // ms from the process's creation to the first mark
wchar_t traceFile[MAX_PATH];
bool written = false;

void record(const char* step) {
    if (markCount == static_cast<int>(sizeof marks / sizeof marks[0])) return;
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    marks[markCount++] = Mark{step, t.QuadPart};
}

double ms(LONGLONG at) {
    return createdBeforeOrigin + 1000.0 * static_cast<double>(at - origin.QuadPart) /
                                     static_cast<double>(frequency.QuadPart);
}

}  // namespace

void BeginStartTrace() {
    const DWORD n = GetEnvironmentVariableW(L"WD_START_TRACE", traceFile, MAX_PATH);
    // Zero means unset or empty, and a value too long for the buffer yields the size it needs;
    // either way no recorder is installed.
    if (n == 0 || n >= MAX_PATH) return;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&origin);
    FILETIME created, exited, kernel, user, now;
    GetSystemTimeAsFileTime(&now);
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        const auto value = [](const FILETIME& f) {
            return static_cast<double>((static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
        };
        // FILETIME counts units of 100 ns, so 125000 of them make 12.5 ms.
        createdBeforeOrigin = (value(now) - value(created)) / 10000.0;
    }
    startMarks = record;
    record("entry");
}

void EndStartTrace(const char* step) {
    if (!startMarks || written) return;
    record(step);
    written = true;
    startMarks = nullptr;
    // Hundredths of a millisecond, written without the C library's printf.
    std::string text;
    for (int i = 0; i < markCount; ++i) {
        const auto hundredths = static_cast<long long>(ms(marks[i].at) * 100 + 0.5);
        std::string fraction = std::to_string(hundredths % 100);
        // 3.07 ms is 307 hundredths, whose remainder 7 must be written as 07.
        if (fraction.size() < 2) fraction.insert(0, "0");
        text += std::to_string(hundredths / 100) + "." + fraction + " " + marks[i].step + "\n";
    }
    HANDLE f = CreateFileW(traceFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD wrote = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(f);
}

}  // namespace wd::win32
