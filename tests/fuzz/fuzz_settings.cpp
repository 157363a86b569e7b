// The settings file's text form under arbitrary bytes: load it, change one
// key, save, load again. Nothing may crash, the written key must read back,
// the file's normal form must be stable, and every line that the change
// did not touch must come through byte for byte.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/IniFile.h"
#include "Require.h"

namespace {

struct MemoryFiles : wd::Files {
    std::map<std::string, std::string> files;
    std::string exePath() override { return "C:\\WinDeck\\windeck.exe"; }
    std::optional<std::string> read(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void writeAtomic(const std::string& path, const std::string& bytes) override { files[path] = bytes; }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFiles fs;
    const std::string path = wd::settings::IniPathFor(fs.exePath());
    fs.files[path] = std::string(reinterpret_cast<const char*>(data), size);

    wd::settings::IniFile first(fs);
    // Every reader on whatever the file holds.
    (void)first.readInt("Setting", "Left", 100);
    (void)first.readBool("Setting", "IconShowChecked", true);
    (void)first.readString("Setting", "ClearCaption", "100%");
    const std::string normal = first.text();

    // The normal form is a fixed point.
    fs.files[path] = normal;
    wd::settings::IniFile again(fs);
    require(again.text() == normal);

    again.writeString("Setting", "ClearCaption", "50%");
    again.writeInt("Setting", "Left", 123);
    again.save();
    const std::string changed = fs.files[path];

    wd::settings::IniFile reread(fs);
    require(reread.readInt("Setting", "Left", 0) == 123);
    require(reread.readString("Setting", "ClearCaption", "") == "50%");
    require(reread.text() == changed);

    // Every other line of the normal form survives, in order: leave out
    // the lines of the two keys (in any section), the section header the
    // write may have added and the blank lines, and both files are the same.
    auto others = [](const std::string& text) {
        std::vector<std::string> kept;
        for (const std::string& line : lines(text)) {
            std::string name = line.substr(0, line.find('='));
            for (char& c : name)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            const bool isKey = line.find('=') != std::string::npos;
            if (line.empty() || line == "[Setting]" || (isKey && (name == "left" || name == "clearcaption"))) continue;
            kept.push_back(line);
        }
        return kept;
    };
    require(others(normal) == others(changed));
    return 0;
}
