#pragma once
// The settings file: an INI text in code page 932 with CR LF lines.
//
// Every operation that touches it follows one pattern: open an IniFile (the
// whole file is read into memory), read or write its own keys, save(), and
// let the object go. Nothing is cached between operations, so keys written
// by one operation survive every other. save() produces the whole file anew
// and replaces it atomically; it writes only when something changed.
//
//     settings::IniFile ini(p.files);
//     int left = ini.readInt("Setting", "Left", 100);
//     ini.writeInt("Setting", "Left", left);
//     ini.save();
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"

namespace wd::settings {

// A settings file larger than this is not read, and never written over:
// its keys read as their defaults and save() leaves it as it is. A
// hundred launcher rows with long paths take some tens of kilobytes.
constexpr std::size_t kLargestFile = 4u << 20;

// The program's path with its extension replaced by ".ini" (appended when
// the file name has none).
std::string IniPathFor(const std::string& exePath);

// Integer text as the file stores it: decimal with an optional sign, or
// hexadecimal after "0x"/"0X"; nullopt when it is not a number.
std::optional<int> ParseIniInt(const std::string& text);

class IniFile {
public:
    // The settings file beside the program, its path computed afresh.
    explicit IniFile(Files& files);
    // Any file in the same form; a missing file, or one larger than
    // kLargestFile, reads as empty.
    IniFile(Files& files, std::string path);

    // Section and key names match without regard to letter case. Texts are
    // UTF-8 here and code page 932 on disk.
    bool readBool(const std::string& section, const std::string& key, bool def) const;
    int readInt(const std::string& section, const std::string& key, int def) const;
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& def) const;

    void writeBool(const std::string& section, const std::string& key, bool value);
    void writeInt(const std::string& section, const std::string& key, int value);
    // A line break cannot be stored in a value; it becomes a blank.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void deleteKey(const std::string& section, const std::string& key);

    bool changed() const { return changed_; }
    // The file was larger than kLargestFile and so neither read nor written.
    bool tooLarge() const { return tooLarge_; }
    // Replaces the file with text() when something changed (and the file
    // was not too large); throws AppError (and leaves the old file) when it
    // cannot.
    void save();
    // The whole file as it would be written, code page 932 bytes.
    std::string text() const;
    const std::string& path() const { return path_; }

private:
    // Names and values are kept as the file's own bytes, so that whatever
    // this program does not touch is written back byte for byte.
    struct Entry {
        bool isKey = false;
        std::string name;   // the key, trimmed
        std::string value;  // the key's value, trimmed; or the whole line
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    Files& files_;
    std::string path_;
    std::vector<Section> sections_;
    // Each section's place by its name as it matches (letter case folded),
    // so that a file of many sections is read and changed in linear time.
    std::unordered_map<std::string, std::size_t> index_;
    bool changed_ = false;
    bool tooLarge_ = false;

    void parse(const std::string& bytes);
    const Section* sectionNamed(const std::string& name) const;
    Section& sectionOrNew(const std::string& name);
    const std::string* find(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& raw);
};

}  // namespace wd::settings
