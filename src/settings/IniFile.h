#pragma once
// The settings file: an INI text in code page 932 with CR LF lines, or in
// UTF-8 or UTF-16 when an editor saved it so; it is written back in the
// encoding it was read in.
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

#include "lang/Language.h"
#include "platform/Platform.h"
#include "text/FileEncoding.h"

namespace wd::settings {

// A settings file larger than this is not read, and never written over:
// its keys read as their defaults and save() leaves it as it is. Nor is a
// file written that would be larger. A hundred launcher rows with long
// paths take some tens of kilobytes. Counted in the bytes on disk.
constexpr std::size_t kLargestFile = 4u << 20;

// What a write that would pass kLargestFile throws (and so what the user
// is told).
std::string TooLargeToWriteText(const std::string& path, lang::Language l = lang::Language::Japanese);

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

    // Section and key names match without regard to letter case (ASCII
    // letters only). Texts are UTF-8 here and in the file's encoding on
    // disk: in code page 932 a character it lacks is written as '?'.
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
    // cannot, or when text() is larger than kLargestFile.
    void save(lang::Language l = lang::Language::Japanese);
    // The whole file as it would be written, in its encoding.
    std::string text() const;
    const std::string& path() const { return path_; }
    // The encoding the file was read in and is written in; a new file's
    // is code page 932.
    text::FileEncoding encoding() const { return encoding_; }

private:
    // Names and values are kept as the file's own bytes (UTF-8 for a file
    // in UTF-16), so that whatever this program does not touch is written
    // back byte for byte.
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
    text::FileEncoding encoding_ = text::FileEncoding::Cp932;
    bool changed_ = false;
    bool tooLarge_ = false;

    // Code page 932 cuts its text into characters of one or two bytes;
    // the UTF-8 form needs no such care for the ASCII it looks at.
    bool doubleByte() const { return encoding_ == text::FileEncoding::Cp932; }
    std::string encode(const std::string& utf8) const;
    std::string decode(const std::string& stored) const;
    std::string lines() const;
    void parse(const std::string& bytes);
    const Section* sectionNamed(const std::string& name) const;
    Section& sectionOrNew(const std::string& name);
    const std::string* find(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& raw);
};

}  // namespace wd::settings
