// The launcher panel's command line under arbitrary texts: the program is
// always the application and the command line's first, quoted argument;
// a document comes back whole from the system's splitting as the second
// argument, quotes and backslashes included; a program's own options
// follow it unchanged; and a typed row count stays within 1 to 100.
#include <cstdint>
#include <string>

#include "../ArgvSplit.h"
#include "launcher/CommandLine.h"
#include "launcher/PanelRules.h"
#include "Require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three texts, split at the first two NUL bytes: path, options, program.
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t a = all.find('\0');
    const std::size_t b = a == std::string::npos ? std::string::npos : all.find('\0', a + 1);
    const std::string path = all.substr(0, a);
    const std::string options = a == std::string::npos ? "" : all.substr(a + 1, b == std::string::npos ? b : b - a - 1);
    const std::string exe = b == std::string::npos ? path : all.substr(b + 1);
    const wd::launcher::ProcessCommand c = wd::launcher::LaunchCommand(path, options, exe);
    // The program is started by its own name (the path itself for a
    // program), quoted as the command line's first argument.
    require(c.application == exe || c.application == path);
    const std::string head = wd::launcher::QuotedArgument(c.application);
    require(c.commandLine.compare(0, head.size(), head) == 0);
    const std::string rest = c.commandLine.substr(head.size());
    const bool program = c.application == path && exe.size() == path.size();
    if (!program || rest != (options.empty() ? "" : " " + options)) {
        require(rest == " " + wd::launcher::QuotedArgument(path));  // a document comes whole
        // The system's splitting gives the document back unchanged after a
        // program's name, which holds no quote (a file name cannot); and
        // the name too, when it does not end in a backslash.
        if (c.application.find('"') == std::string::npos) {
            const std::vector<std::string> args = wd::test::SplitCommandLine(c.commandLine);
            require(args.size() == 2 && args[1] == path);
            if (c.application.empty() || c.application.back() != '\\') require(args[0] == c.application);
        }
    }
    if (const auto n = wd::launcher::TypedRowCount(all.substr(0, a))) require(*n >= 1 && *n <= 100);
    return 0;
}
