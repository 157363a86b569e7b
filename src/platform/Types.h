#pragma once
// Plain values shared by the core and both platforms.
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace wd {

// Window handles are 32 significant bits on every Windows; the window table
// stores them as such.
using Hwnd = std::uint32_t;
using ProcessId = std::uint32_t;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

// Positions and sizes from outside the program (the settings file) are
// kept within this many pixels of 0 on reading: some thirty times the
// widest desktop Windows can make (window positions travel as 16-bit
// numbers in its messages), so every real value stays exact, and sums,
// differences and hundredfold products of such values stay far inside int.
constexpr int kCoordinateLimit = 1 << 20;
constexpr int ClampCoordinate(int v) {
    return v < -kCoordinateLimit ? -kCoordinateLimit : v > kCoordinateLimit ? kCoordinateLimit : v;
}

// Beyond the range of int the far edge stops at its end rather than
// overflowing; within it, x + w and y + h exactly.
constexpr Rect rectXYWH(int x, int y, int w, int h) {
    auto edge = [](int from, int size) {
        const long long e = static_cast<long long>(from) + size;
        return e > INT_MAX ? INT_MAX : e < INT_MIN ? INT_MIN : static_cast<int>(e);
    };
    return Rect{x, y, edge(x, w), edge(y, h)};
}

// Window style bits the logic tests.
namespace ws {
constexpr std::uint32_t MinimizeBox = 0x00020000;
constexpr std::uint32_t MaximizeBox = 0x00010000;
constexpr std::uint32_t ThickFrame = 0x00040000;
constexpr std::uint32_t Maximize = 0x01000000;
constexpr std::uint32_t Minimize = 0x20000000;
constexpr std::uint32_t Visible = 0x10000000;
}  // namespace ws

// System commands sent with WM_SYSCOMMAND.
namespace sc {
constexpr std::uint32_t Size = 0xF000;
constexpr std::uint32_t Move = 0xF010;
constexpr std::uint32_t Minimize = 0xF020;
constexpr std::uint32_t Maximize = 0xF030;
constexpr std::uint32_t Close = 0xF060;
constexpr std::uint32_t Restore = 0xF120;
constexpr std::uint32_t ScreenSave = 0xF140;
}  // namespace sc

// ShowWindow commands.
namespace sw {
constexpr int Hide = 0;
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;
constexpr int Show = 5;
constexpr int Minimize = 6;
constexpr int Restore = 9;
}  // namespace sw

// Mouse messages as the tray callback delivers them.
namespace wm {
constexpr std::uint32_t LButtonDown = 0x201;
constexpr std::uint32_t RButtonDown = 0x204;
constexpr std::uint32_t MButtonDown = 0x207;
}  // namespace wm

// Colours in the 0x00BBGGRR form; values with the top bit set name a
// system colour (the low byte is its COLOR_ index).
using Color = std::uint32_t;
namespace cl {
constexpr Color Black = 0x000000;
constexpr Color Maroon = 0x000080;
constexpr Color Yellow = 0x00FFFF;
constexpr Color Aqua = 0xFFFF00;
constexpr Color Blue = 0xFF0000;
constexpr Color Red = 0x0000FF;
constexpr Color Fuchsia = 0xFF00FF;
constexpr Color White = 0xFFFFFF;
constexpr Color SystemFlag = 0x80000000;
constexpr Color Window = SystemFlag | 5;
constexpr Color WindowText = SystemFlag | 8;
constexpr Color BtnFace = SystemFlag | 15;
constexpr Color GrayText = SystemFlag | 17;
}  // namespace cl

// An error that reaches the default error handler, which shows its text.
struct AppError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file that could not be written: its path and the system's reason, for
// a message in the program's language.
struct FileWriteError : AppError {
    FileWriteError(std::string file, std::string why)
        : AppError("Cannot create file \"" + file + "\". " + why), path(std::move(file)), reason(std::move(why)) {}
    std::string path;
    std::string reason;
};

}  // namespace wd
