// The launcher panel's command line under arbitrary texts: the program is
// always the application and the command line's first, quoted argument;
// a document comes whole as the second, quoted argument; a program's own
// options follow it unchanged; and a typed row count stays within 1 to 100.
#include <cstdint>
#include <string>

#include "launcher/PanelRules.h"
#include "Require.h"

namespace {


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three texts, split at the first two NUL bytes: path, options, program.
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t a = all.find('\0');
    const std::size_t b = a == std::string::npos ? std::string::npos : all.find('\0', a + 1);
    const std::string path = all.substr(0, a);
    const std::string options = a == std::string::npos ? "" : all.substr(a + 1, b == std::string::npos ? b : b - a - 1);
    const std::string exe = b == std::string::npos ? path : all.substr(b + 1);
    // Names of files never hold a quote; what is quoted is taken whole.
    if (path.find('"') != std::string::npos || exe.find('"') != std::string::npos) return 0;

    const wd::launcher::ProcessCommand c = wd::launcher::LaunchCommand(path, options, exe);
    // The program is started by its own name (the path itself for a
    // program), quoted as the command line's first argument.
    require(c.application == exe || c.application == path);
    const std::string head = "\"" + c.application + "\"";
    require(c.commandLine.compare(0, head.size(), head) == 0);
    const std::string rest = c.commandLine.substr(head.size());
    if (c.application == path && (exe.size() == path.size()))
        require(rest == (options.empty() ? "" : " " + options) || rest == " \"" + path + "\"");
    else
        require(rest == " \"" + path + "\"");  // a document comes whole
    if (const auto n = wd::launcher::TypedRowCount(all.substr(0, a))) require(*n >= 1 && *n <= 100);
    return 0;
}
