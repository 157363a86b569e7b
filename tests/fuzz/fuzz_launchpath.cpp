// The launch button's path parts and command-line quoting under arbitrary
// text: the file name and the folder are pieces of the path, the folder
// and the file name together give back the path's characters, nothing
// reads past the end, and a quoted path comes back whole from the system's
// splitting of a command line, quotes and backslash runs included.
#include <cstdint>
#include <string>

#include "../ArgvSplit.h"
#include "launcher/CommandLine.h"
#include "launcher/LaunchRules.h"
#include "Require.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    namespace l = wd::launcher;

    const std::string name = l::FileNamePart(path);
    require(endsWith(path, name));
    require(name.find('\\') == std::string::npos && name.find(':') == std::string::npos);

    const std::string folder = l::FolderPart(path);
    require(path.compare(0, folder.size(), folder) == 0);
    // What the folder leaves of the path is the file name, after at most
    // the one backslash the folder drops.
    const std::string rest = path.substr(folder.size());
    require(rest == name || rest == "\\" + name);

    const std::string stem = l::WithoutExtension(path);
    require(path.compare(0, stem.size(), stem) == 0);
    require(stem.size() >= path.size() - name.size());

    // One argument, whatever it holds; and quoted whole with nothing added
    // when it holds no quote and ends in no backslash.
    const std::string quoted = l::QuotedArgument(path);
    require(wd::test::SplitCommandLine(quoted, false) == std::vector<std::string>{path});
    require(wd::test::SplitCommandLine("p " + quoted + " " + quoted) == (std::vector<std::string>{"p", path, path}));
    if (path.find('"') == std::string::npos && (path.empty() || path.back() != '\\'))
        require(quoted == "\"" + path + "\"");
    return 0;
}
