#pragma once
// The three ways WinDeck runs: its 32-bit program on 32-bit Windows, the
// same program under WOW64 on 64-bit Windows, and its 64-bit program; each
// on a desktop with the system programs that Windows has where it has
// them (the 64-bit ones in System32, the 32-bit ones in SysWOW64).
#include <string>

#include "sim/SimDesktop.h"

namespace wd::test {

enum class World { Win32, Wow64, X64 };
inline constexpr World kWorlds[] = {World::Win32, World::Wow64, World::X64};

inline const char* NameOf(World w) {
    switch (w) {
    case World::Win32: return "i686 on 32-bit Windows";
    case World::Wow64: return "i686 under WOW64";
    case World::X64: return "x64";
    }
    return "";
}

inline const std::string kSystem32 = "C:\\Windows\\System32\\";
inline const std::string kSysWow64 = "C:\\Windows\\SysWOW64\\";
// A program only 64-bit Windows has, and only in its System32.
inline const std::string kOnly64 = kSystem32 + "only64.exe";

inline bool Is64BitWindows(World w) { return w != World::Win32; }

// The desk as that world: the folders as the program sees them, and the
// system programs by their real paths.
inline void MakeWorld(sim::SimDesktop& desk, World world) {
    const bool wide = Is64BitWindows(world);
    desk.systemPaths = {"C:\\Windows\\System32", "C:\\Windows", world == World::Wow64};
    auto program = [&](const std::string& path, const std::string& cls, bool bits64) {
        desk.programs[path] = sim::SimProgram{cls, "", bits64};
    };
    const struct {
        const char* exe;
        const char* cls;
    } system[] = {{"notepad.exe", "Notepad"}, {"taskmgr.exe", "TaskManagerWindow"}, {"rundll32.exe", "RunDLL"}};
    for (const auto& s : system) {
        program(kSystem32 + s.exe, s.cls, wide);
        if (wide) program(kSysWow64 + s.exe, s.cls, false);
    }
    program("C:\\Windows\\explorer.exe", "CabinetWClass", wide);
    if (wide) {
        program(kSysWow64 + "explorer.exe", "CabinetWClass", false);
        program(kOnly64, "Only64", true);
    }
    desk.folders.insert("C:\\Windows\\System32");
    if (wide) desk.folders.insert("C:\\Windows\\SysWOW64");
}

}  // namespace wd::test
