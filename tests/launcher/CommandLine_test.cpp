// Command lines that hand paths to other programs: every path comes back
// unchanged from the system's splitting of the command line, the program's
// name at its head included, wherever a command line is built.
#include <gtest/gtest.h>

#include "ArgvSplit.h"
#include "launcher/CommandLine.h"
#include "launcher/PanelRules.h"
#include "shell/ShellRules.h"

namespace wd::test {

using Args = std::vector<std::string>;

// The paths the splitting must give back, with the forms they are written in.
const struct {
    std::string path, written;
} kPaths[] = {
    {R"(C:\)", R"("C:\\")"},  // a drive root: its backslash would escape the quote
    {R"(D:\dir\)", R"("D:\dir\\")"},
    {R"(a b\)", R"("a b\\")"},
    {R"(\\server\share\)", R"("\\server\share\\")"},  // only the run before the quote doubles
    {R"(C:\Program Files\My App\app.exe)", R"("C:\Program Files\My App\app.exe")"},
    {R"(C:\100%\50% off.txt)", R"("C:\100%\50% off.txt")"},
    {R"(C:\a & b\c&d.txt)", R"("C:\a & b\c&d.txt")"},
    {"C:\\ソフト\\表 計算\\", "\"C:\\ソフト\\表 計算\\\\\""},  // ソ is 0x83 0x5C in code page 932
    {"tab\there", "\"tab\there\""},
    {"", R"("")"},  // an empty argument stays an argument
    // No file name holds a quote; if one comes, it is escaped, not cut.
    {R"(x"y)", R"("x\"y")"},
    {R"(a\"b\)", R"("a\\\"b\\")"},
};

TEST(CommandLine, EveryPathComesBackFromTheSplitting) {
    for (const auto& c : kPaths) {
        EXPECT_EQ(launcher::QuotedArgument(c.path), c.written) << c.path;
        EXPECT_EQ(SplitCommandLine(launcher::QuotedArgument(c.path), false), Args{c.path}) << c.path;
    }
    // A long path, of blanks and backslash runs.
    std::string longPath = "\\\\?\\C:";
    while (longPath.size() < 40000) longPath += "\\a b\\\\c ";
    longPath += "\\\\";
    EXPECT_EQ(SplitCommandLine(launcher::QuotedArgument(longPath), false), Args{longPath});

    // Several on one line, after a program's name, stay apart.
    std::string line = launcher::QuotedArgument(R"(C:\Program Files\Ed\ed.exe)");
    Args wanted{R"(C:\Program Files\Ed\ed.exe)"};
    for (const auto& c : kPaths) {
        line += " " + launcher::QuotedArgument(c.path);
        wanted.push_back(c.path);
    }
    EXPECT_EQ(SplitCommandLine(line), wanted);
}

TEST(CommandLine, TheSplitterFollowsTheDocumentedExamples) {
    const struct {
        const char* line;
        Args args;
    } cases[] = {
        {R"("abc" d e)", {"abc", "d", "e"}},
        {R"(a\\b d"e f"g h)", {R"(a\\b)", "de fg", "h"}},
        {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},
        {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},
        {R"(a"b"" c d)", {R"(ab" c d)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line, false), c.args) << c.line;
    // The program's name: backslashes literal, up to the next quote.
    EXPECT_EQ(SplitCommandLine(R"("C:\dir\"x y)"), (Args{R"(C:\dir\)", "x", "y"}));
}

TEST(CommandLine, LaunchesHandTheirPathsOverWhole) {
    const std::string ed = R"(C:\Program Files\Ed\ed.exe)";
    for (const auto& c : kPaths) {
        if (c.path.empty()) continue;
        // A document with its program.
        const launcher::ProcessCommand document = launcher::LaunchCommand(c.path, "-n", ed);
        EXPECT_EQ(SplitCommandLine(document.commandLine), (Args{ed, c.path})) << c.path;
    }
    // A program with its own options, which are its own command line.
    const launcher::ProcessCommand program = launcher::LaunchCommand(ed, R"(/x "a b\\")", ed);
    EXPECT_EQ(SplitCommandLine(program.commandLine), (Args{ed, "/x", R"(a b\)"}));

    // The file manager reads its own way: a folder without its trailing
    // backslash, a root bare. Both come back from the system's splitting
    // as well.
    const struct {
        std::string folder, argument;
    } folders[] = {
        {R"(C:\)", R"(C:\)"},
        {R"(C:\Users\tester\Documents\)", R"(C:\Users\tester\Documents)"},
        {R"(C:\My Files\a,b)", R"(C:\My Files\a,b)"},
        {"C:\\ソフト\\", "C:\\ソフト"},
    };
    for (const auto& f : folders)
        EXPECT_EQ(SplitCommandLine(shell::FileManagerArgument(f.folder), false), Args{f.argument}) << f.folder;
}

}  // namespace wd::test
