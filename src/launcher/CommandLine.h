#pragma once
// Command lines that hand paths to other programs. A started program splits
// its command line into arguments by the system's rules (CommandLineToArgvW
// and the C run-time alike): blanks outside quotes part arguments; 2n
// backslashes before a quote give n and the quote opens or closes; 2n + 1
// give n and a literal quote; backslashes elsewhere are literal.
#include <string>

namespace wd::launcher {

// One argument, written so that the splitting gives it back unchanged:
// quoted whole, so blanks, "&" and "%" stay inside; a backslash run before
// a quote or before the closing quote doubled, and a quote escaped. A file
// name holds no quote; one in a hand-edited registration reaches the
// program as that text, which names no file.
//
// The program's name at the head of a command line is split by another
// rule (up to the next quote, backslashes literal); for a file name, which
// neither holds a quote nor ends in a backslash, both give it back.
std::string QuotedArgument(const std::string& text);

}  // namespace wd::launcher
