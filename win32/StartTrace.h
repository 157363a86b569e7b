#pragma once
// The start-up trace: with WD_START_TRACE naming a file, each step's time
// since the process was created (high-resolution clock) is kept in memory
// and written to that file at the strip's first paint. Off for users.
#include <windows.h>

#include <string>

#include "form/StartTrace.h"

namespace wd::win32 {

class StartTraceFile {
public:
    // Starts when the variable is set; marks "entry".
    StartTraceFile();
    StartTraceFile(const StartTraceFile&) = delete;
    StartTraceFile& operator=(const StartTraceFile&) = delete;

    // Marks until the file is written.
    bool active() const { return active_; }
    void mark(const char* step);
    // What the program's start-up marks with.
    StartTrace recorder();
    // Records the last step and writes the file (once).
    void end(const char* step);

private:
    struct Mark {
        const char* step;
        LONGLONG at;
    };
    Mark marks_[96];
    int markCount_ = 0;
    LARGE_INTEGER frequency_{}, origin_{};
    double createdBeforeOrigin_ = 0;  // ms from the process's creation to the first mark
    std::wstring file_;
    bool active_ = false;

    double ms(LONGLONG at) const;
};

}  // namespace wd::win32
