#pragma once
// The probe's shared helpers and its commands (see Probe.cpp).
#include <windows.h>

#include <string>
#include <vector>

namespace probe {

std::string utf8(const std::wstring& w);
std::wstring wide(const std::string& s);
// Raw bytes to standard output: UTF-8 whatever the console thinks.
void out(const std::string& line);
std::string hex(HWND h);
HWND parseHwnd(const std::wstring& s);
// An argument, or the UTF-8 contents of the file it names after '@'.
std::wstring text(const std::wstring& arg);
std::wstring className(HWND h);
std::wstring windowText(HWND h);  // also of another process's control
std::string rectText(HWND h);
std::string quoted(const std::wstring& s);
std::vector<HWND> topLevel();
std::vector<HWND> descendants(HWND parent);
// A window as one line: handle, class, "text", rectangle, state.
std::string line(HWND h);

using Args = std::vector<std::wstring>;
int need(const Args& a, std::size_t n);  // 0, or 2 with a message

// Runs a command by the probe of the other width when it reaches into a
// program of the other width and that probe is there; false otherwise.
bool runByOtherWidth(const std::wstring& command, const Args& a, int& exitCode);

// The commands, by area.
int list(const Args&);
int find(const Args&);
int wait(const Args&);
int waitGone(const Args&);
int info(const Args&);
int children(const Args&);
int inside(const Args&);
int click(const Args&);
int clickAt(const Args&);
int move(const Args&);
int post(const Args&);
int close(const Args&);
int foreground(const Args&);
int focus(const Args&);
int region(const Args&);
int origin(const Args&);
int taskbar(const Args&);
int box(const Args&);
int answer(const Args&);
int listItems(const Args&);
int setCheck(const Args&);
int show(const Args&);
int tabRect(const Args&);
int screen(const Args&);
int popup(const Args&);
int window(const Args&);
int user(const Args&);
int endSession(const Args&);
int hang(const Args&);
int holdHotKey(const Args&);
int monitors(const Args&);
int displaySize(const Args&);
int freeze(const Args&);
int hung(const Args&);
int inMove(const Args&);
int load(const Args&);
int menu(const Args&);
int fit(const Args&);
int settle(const Args&);
int settleAt(const Args&);
int settleFocus(const Args&);
int clickPing(const Args&);
int topAt(const Args&);
int drop(const Args&);
int setText(const Args&);
int timedType(const Args&);
int program(const Args&);

}  // namespace probe
