#include "launcher/CommandLine.h"

namespace wd::launcher {

std::string QuotedArgument(const std::string& text) {
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Before a quote the run is doubled and the quote escaped; before
        // anything else it stands as it is.
        if (c == '"') out.append(backslashes * 2 + 1, '\\');
        else out.append(backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // Before the closing quote the run is doubled, so the quote still closes.
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

}  // namespace wd::launcher
