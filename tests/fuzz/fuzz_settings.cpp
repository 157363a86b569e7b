// The settings file's text form under arbitrary bytes: load it, change one
// key, save, load again. Nothing may crash, the written key must read back,
// the file's normal form must be stable, it is written in the encoding it
// was read in, and every line that the change did not touch must come
// through byte for byte (in the form the file's encoding reads as). The positions and sizes
// read go through the rules that place the form and the favourites, so
// that the undefined-behaviour checker sees any overflow there.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "arrange/Placement.h"
#include "groups/FavouriteSlots.h"
#include "launcher/PanelRules.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "text/FileEncoding.h"
#include "Require.h"

namespace {

struct MemoryFiles : wd::Files {
    std::map<std::string, std::string> files;
    std::string exePath() override { return "C:\\WinDeck\\windeck.exe"; }
    wd::FileRead read(const std::string& path, std::size_t limit) override {
        auto it = files.find(path);
        if (it == files.end()) return {};
        if (it->second.size() > limit) return {std::nullopt, true};
        return {it->second, false};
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


bool withinLimit(int v) { return v >= -wd::kCoordinateLimit && v <= wd::kCoordinateLimit; }

// Every rule that takes a stored position or size, as the program runs it.
void placeEverything(const wd::settings::IniFile& ini) {
    const wd::Point at = wd::settings::StoredFormPosition(ini);
    require(at.x >= 0 && at.y >= 0 && withinLimit(at.x) && withinLimit(at.y));
    const wd::Rect form = wd::rectXYWH(at.x, at.y, 185, 18);
    require(form.width() == 185 && form.height() == 18);
    for (std::size_t slot = 0; slot < wd::groups::kFavouriteSlots; ++slot) {
        const wd::groups::FavouritePlace f = wd::groups::ReadFavourite(ini, slot, wd::Point{1024, 768});
        require(withinLimit(f.left) && withinLimit(f.top) && withinLimit(f.width) && withinLimit(f.height));
        (void)wd::groups::FavouriteCaption(slot, f);
        const wd::Rect place = wd::rectXYWH(f.left, f.top, f.width, f.height);
        require(place.width() == f.width && place.height() == f.height);
        // Applied to a sizeable window with the borders of Windows 10, and
        // to a fixed one; as the launcher and the special folders start at it.
        const wd::arrange::Borders borders{7, 0, 7, 7};
        const wd::arrange::MoveArgs sized =
            wd::arrange::FitWindow(place, wd::rectXYWH(0, 0, 400, 300), wd::ws::ThickFrame, borders);
        require(sized.width == f.width + 14 && sized.height == f.height + 7);
        (void)wd::arrange::FitWindow(place, wd::rectXYWH(0, 0, 400, 300), 0, borders);
        (void)wd::launcher::LaunchPlacement(f);
    }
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
    placeEverything(first);
    const std::string normal = first.text();

    // The normal form is a fixed point, in the same encoding. Without a
    // mark the encoding is a judgement on the bytes: UTF-8 that lost all
    // its text beyond ASCII reads as code page 932, the same text; and code
    // page 932 that loses what kept it from being UTF-8 (a comment, or a
    // value the write replaces) reads as UTF-8 next time, another text. So
    // where the reading turned to UTF-8 only the encodings are checked.
    using wd::text::FileEncoding;
    auto noMark = [](FileEncoding e) { return e == FileEncoding::Cp932 || e == FileEncoding::Utf8; };
    auto sameReading = [&](const wd::settings::IniFile& before, const wd::settings::IniFile& after) {
        require(after.encoding() == before.encoding() || (noMark(before.encoding()) && noMark(after.encoding())));
        return !(before.encoding() == FileEncoding::Cp932 && after.encoding() == FileEncoding::Utf8);
    };
    fs.files[path] = normal;
    wd::settings::IniFile again(fs);
    if (!sameReading(first, again)) return 0;
    require(again.text() == normal);

    again.writeString("Setting", "ClearCaption", "50%");
    again.writeInt("Setting", "Left", 123);
    again.save();
    const std::string changed = fs.files[path];

    wd::settings::IniFile reread(fs);
    if (!sameReading(again, reread)) return 0;
    require(reread.readInt("Setting", "Left", 0) == 123);
    require(reread.readString("Setting", "ClearCaption", "") == "50%");
    require(reread.text() == changed);

    // Every other line of the normal form survives, in order: leave out
    // the lines of the two keys (in any section), the section header the
    // write may have added and the blank lines, and both files are the same.
    auto others = [](const std::string& file) {
        std::vector<std::string> kept;
        for (const std::string& line : lines(wd::text::DecodeFile(file).text)) {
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
