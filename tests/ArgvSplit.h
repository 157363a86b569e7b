#pragma once
// How a started program splits its command line into arguments, written
// from the system's documented rules (CommandLineToArgvW, the C run-time's
// parsing of the command line), to check the command lines we build:
// - the program's name: up to the next quote when it starts with one,
//   else up to a blank; backslashes are literal there;
// - after it, blanks (space, tab) outside quotes part arguments;
// - 2n backslashes before a quote give n, and the quote opens or closes a
//   quoted part; 2n + 1 give n and a literal quote;
// - backslashes before anything else are literal;
// - inside a quoted part, two quotes give one literal quote.
#include <string>
#include <vector>

namespace wd::test {

inline std::vector<std::string> SplitCommandLine(const std::string& line, bool programFirst = true) {
    std::vector<std::string> args;
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t'; };
    if (programFirst && n > 0) {
        std::string name;
        if (line[0] == '"') {
            i = 1;
            while (i < n && line[i] != '"') name += line[i++];
            if (i < n) ++i;  // the closing quote
        } else {
            while (i < n && !blank(i)) name += line[i++];
        }
        args.push_back(name);
    }
    for (;;) {
        while (i < n && blank(i)) ++i;
        if (i >= n) break;
        std::string arg;
        bool quoted = false;
        while (i < n && (quoted || !blank(i))) {
            if (line[i] == '\\') {
                std::size_t run = 0;
                while (i < n && line[i] == '\\') ++run, ++i;
                if (i < n && line[i] == '"') {
                    arg.append(run / 2, '\\');
                    if (run % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(run, '\\');
                }
                continue;
            }
            if (line[i] == '"') {
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += line[i++];
        }
        args.push_back(arg);
    }
    return args;
}

}  // namespace wd::test
