#pragma once
// The start-up trace: with WD_START_TRACE naming a file, each step's time
// since the process was created (high-resolution clock) is kept in memory
// and written to that file at the strip's first paint. Off for users.
namespace wd::win32 {

// Installs the recorder when the variable is set; marks "entry".
void BeginStartTrace();
// Records the last step and writes the file (once).
void EndStartTrace(const char* step);

}  // namespace wd::win32
