#include "settings/IniFile.h"

#include <algorithm>
#include <cstdint>

#include "lang/Texts.h"
#include "text/Cp932.h"
#include "text/Unicode.h"

namespace wd::settings {

namespace {

// The bytes between the two ranges, 0xA0 to 0xDF, stand alone; half-width katakana are among them.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length of the character at i as the file's encoding cuts it: in code page
// 932 a lead byte takes its trail, which may be any byte; in UTF-8 every
// byte of a character beyond ASCII is 0x80 or above, so the ASCII bytes
// that the text form looks at are characters of their own.
std::size_t charLength(bool doubleByte, const std::string& s, std::size_t i) {
    return doubleByte && isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Blanks are every byte up to the space. Trail bytes are never that low, so
// cutting at byte level never splits a character.
std::string trim(const std::string& s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A section's name, trimmed by whole characters: a blank byte that is the
// trail of a double-byte character stays, or the name written back as
// "[" name "]" would end in a lead byte that swallows the bracket.
std::string trimName(bool doubleByte, const std::string& s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t b = 0;
    while (b < s.size() && blank(s[b])) ++b;
    std::size_t end = b;
    for (std::size_t i = b; i < s.size();) {
        const std::size_t n = charLength(doubleByte, s, i);
        if (n == 2 || !blank(s[i])) end = i + n;
        i += n;
    }
    return s.substr(b, end - b);
}

// "[" ... "]" with the bracket a character of its own, not the trail byte
// of a double-byte character.
bool isSectionLine(bool doubleByte, const std::string& line) {
    if (line.size() < 2 || line.front() != '[') return false;
    std::size_t i = 0, last = 0;
    while (i < line.size()) last = i, i += charLength(doubleByte, line, i);
    return line[last] == ']' && last == line.size() - 1;
}

// Case-insensitive for the ASCII letters; double-byte characters compare
// exactly, so a trail byte is never folded.
bool sameName(bool doubleByte, const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        std::size_t n = charLength(doubleByte, a, i);
        if (n == 2) {
            if (a.compare(i, 2, b, i, 2) != 0) return false;
        } else {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        i += n;
    }
    return true;
}

// The name as sameName compares it: single-byte letters in lower case,
// double-byte characters as they are.
std::string foldName(bool doubleByte, const std::string& a) {
    std::string folded = a;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = charLength(doubleByte, a, i);
        if (n == 1 && a[i] >= 'A' && a[i] <= 'Z') folded[i] = static_cast<char>(a[i] - 'A' + 'a');
        i += n;
    }
    return folded;
}

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// A dot counts only after the last separator: in C:\a.b\prog it belongs to the folder, so the
// result is C:\a.b\prog.ini.
std::string IniPathFor(const std::string& exePath) {
    const std::size_t name = exePath.find_last_of("\\/:");
    const std::size_t dot = exePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (name == std::string::npos || dot > name);
    return (hasExtension ? exePath.substr(0, dot) : exePath) + ".ini";
}

std::optional<int> ParseIniInt(const std::string& t) {
    auto digit = [](char c, int base) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::size_t i = 0;
    int base = 10;
    bool negative = false;
    // A bare "0x" falls through to decimal, where x is no digit, and gives nullopt. A signed
    // "-0x10" is refused the same way.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        i = 1;
    }
    if (i == t.size()) return std::nullopt;
    // Hexadecimal is a 32-bit pattern (0xFFFFFFFF is -1); decimal must fit.
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : negative ? 0x80000000LL : 0x7FFFFFFFLL;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        int d = digit(t[i], base);
        if (d < 0) return std::nullopt;
        v = v * base + d;
        // Checked after each digit, so v is refused long before it could overflow 64 bits.
        // 2147483648 is refused, while -2147483648 passes.
        if (v > limit) return std::nullopt;
    }
    if (base == 16) return static_cast<int>(static_cast<std::uint32_t>(v));
    return static_cast<int>(negative ? -v : v);
}

std::string TooLargeToWriteText(const std::string& path, lang::Language l) {
    return lang::Format(l, "Settings.TooLargeToWrite", {path, std::to_string(kLargestFile >> 20)});
}

IniFile::IniFile(Files& files) : IniFile(files, IniPathFor(files.exePath())) {}

IniFile::IniFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {
    FileRead file = files_.read(path_, kLargestFile);
    tooLarge_ = file.tooLarge;
    if (!file.bytes) return;
    text::FileText decoded = text::DecodeFile(*file.bytes);
    encoding_ = decoded.encoding;
    parse(decoded.text);
}

std::string IniFile::encode(const std::string& utf8) const {
    if (isAscii(utf8)) return utf8;
    return doubleByte() ? text::toCp932(utf8) : text::ToValidUtf8(utf8);
}

std::string IniFile::decode(const std::string& stored) const {
    if (isAscii(stored)) return stored;
    return doubleByte() ? text::fromCp932(stored) : text::ToValidUtf8(stored);
}

void IniFile::parse(const std::string& bytes) {
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (isSectionLine(doubleByte(), line)) {
            // A section that comes again continues the first one.
            current = &sectionOrNew(trimName(doubleByte(), line.substr(1, line.size() - 2)));
            continue;
        }
        if (!current) continue;  // before the first section
        const std::size_t eq = line.find('=');  // never a trail byte
        if (eq == std::string::npos)
            current->entries.push_back(Entry{false, {}, line});
        else
            current->entries.push_back(Entry{true, trim(line.substr(0, eq)), trim(line.substr(eq + 1))});
    }
}

const IniFile::Section* IniFile::sectionNamed(const std::string& name) const {
    const auto it = index_.find(foldName(doubleByte(), name));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::sectionOrNew(const std::string& name) {
    const auto [it, added] = index_.try_emplace(foldName(doubleByte(), name), sections_.size());
    if (added) sections_.push_back(Section{name, {}});
    return sections_[it->second];
}

const std::string* IniFile::find(const std::string& section, const std::string& key) const {
    const std::string k = encode(key);
    const Section* sec = sectionNamed(encode(section));
    if (!sec) return nullptr;
    for (const Entry& e : sec->entries)
        if (e.isKey && sameName(doubleByte(), e.name, k)) return &e.value;
    return nullptr;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& raw) {
    const std::string k = encode(key);
    Section* sec = &sectionOrNew(encode(section));
    auto e = std::find_if(sec->entries.begin(), sec->entries.end(),
                          [&](const Entry& x) { return x.isKey && sameName(doubleByte(), x.name, k); });
    if (e == sec->entries.end()) {
        sec->entries.push_back(Entry{true, k, raw});
        changed_ = true;
    } else if (e->value != raw) {
        e->value = raw;
        changed_ = true;
    }
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
    // Any non-zero number is true; text such as "yes" is no number and gives the default.
    return readInt(section, key, def ? 1 : 0) != 0;
}

int IniFile::readInt(const std::string& section, const std::string& key, int def) const {
    const std::string* v = find(section, key);
    if (!v) return def;
    return ParseIniInt(*v).value_or(def);
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const std::string* v = find(section, key);
    // A key present with nothing after its "=" gives an empty string, not the default.
    return v ? decode(*v) : def;
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    set(section, key, value ? "1" : "0");
}

void IniFile::writeInt(const std::string& section, const std::string& key, int value) {
    set(section, key, std::to_string(value));
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // An untrimmed value would differ from what parse() yields, so writing the same text again
    // would count as a change.
    std::string oneLine = value;
    std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Stored trimmed, as it will read back.
    set(section, key, trim(encode(oneLine)));
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    const std::string k = encode(key);
    const auto it = index_.find(foldName(doubleByte(), encode(section)));
    if (it == index_.end()) return;
    Section& sec = sections_[it->second];
    const auto removed = std::erase_if(sec.entries, [&](const Entry& e) { return e.isKey && sameName(doubleByte(), e.name, k); });
    if (removed) changed_ = true;
}

std::string IniFile::text() const { return text::EncodeFile(lines(), encoding_); }

std::string IniFile::lines() const {
    std::string out;
    for (const Section& sec : sections_) {
        out += "[" + sec.name + "]\r\n";
        for (const Entry& e : sec.entries) out += (e.isKey ? e.name + "=" + e.value : e.value) + "\r\n";
        out += "\r\n";
    }
    return out;
}

void IniFile::save(lang::Language l) {
    if (!changed_ || tooLarge_) return;
    // A file over the limit would not be read again: the settings of the
    // next start would be the defaults, and the file never written again.
    const std::string bytes = text();
    if (bytes.size() > kLargestFile) throw AppError(TooLargeToWriteText(path_, l));
    try {
        files_.writeAtomic(path_, bytes);
    } catch (const FileWriteError& e) {
        throw AppError(lang::Format(l, "Settings.CannotWrite", {e.path, e.reason}));
    }
    changed_ = false;
}

}  // namespace wd::settings
