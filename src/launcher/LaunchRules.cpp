#include "launcher/LaunchRules.h"

#include "text/Cp932.h"

namespace wd::launcher {

namespace {

bool isDelimiter(char c) { return c == '\\' || c == ':'; }

// The byte index of the last delimiter, or npos. UTF-8 keeps every byte of
// a multi-byte character at 0x80 or above, so a byte scan is a scan by
// characters.
std::size_t lastDelimiter(const std::string& path) {
    for (std::size_t i = path.size(); i-- > 0;)
        if (isDelimiter(path[i])) return i;
    return std::string::npos;
}

}  // namespace

std::string FileNamePart(const std::string& path) {
    const std::size_t d = lastDelimiter(path);
    return d == std::string::npos ? path : path.substr(d + 1);
}

std::string FolderPart(const std::string& path) {
    std::size_t d = lastDelimiter(path);
    if (d == std::string::npos) return {};
    // The byte before it ends the character before it, and is a delimiter
    // only when that whole character is one.
    if (path[d] == '\\' && d > 0 && !isDelimiter(path[d - 1])) return path.substr(0, d);
    return path.substr(0, d + 1);
}

std::string WithoutExtension(const std::string& path) {
    for (std::size_t i = path.size(); i-- > 0;) {
        if (isDelimiter(path[i])) break;
        if (path[i] == '.') return path.substr(0, i);
    }
    return path;
}

ButtonFace TitleRule(const ButtonFace& face, const std::string& title, const std::string& path, lang::Language l) {
    ButtonFace out = face;
    if (!face.caption.empty() && title.empty()) {
        if (path.empty()) {
            out.caption.assign(1, ' ');  // one half-width blank
            out.hint = lang::Text(l, "Launcher.Unregistered");
        } else {
            out.caption = out.hint = FileNamePart(path);
        }
        return out;
    }
    if (!face.caption.empty()) out.caption = title;
    // An assigned button's tooltip is never empty: without a title it is
    // the file name, as a new path would make it.
    out.hint = title.empty() && !path.empty() ? FileNamePart(path) : title;
    return out;
}

ButtonFace PathRule(const ButtonFace& face, const std::string& title, const std::string& path) {
    const std::string text = title.empty() ? FileNamePart(path) : title;
    ButtonFace out = face;
    out.hint = text;
    if (!face.caption.empty()) out.caption = text;
    return out;
}

ui::FileIcon IconSelection(const std::string& path, const std::string& iconPath, int iconNo, bool small) {
    ui::FileIcon icon;
    icon.file = iconPath.empty() ? path : iconPath;
    icon.shellIcon = iconNo == 0;
    icon.index = iconNo;
    icon.size = small ? 16 : 32;
    return icon;
}

int ShowCommandOf(TProgState state) {
    switch (state) {
    case TProgState::psMinimized: return sw::ShowMinimized;
    case TProgState::psMaximized: return sw::ShowMaximized;
    case TProgState::psNormal: break;
    }
    return sw::ShowNormal;
}

std::uint32_t SystemCodeOfShellResult(int result) {
    switch (result) {
    case 0: return 8;           // out of memory: ERROR_NOT_ENOUGH_MEMORY
    case 26: return 32;         // SE_ERR_SHARE: ERROR_SHARING_VIOLATION
    case 27:                    // SE_ERR_ASSOCINCOMPLETE
    case 31: return 1155;       // SE_ERR_NOASSOC: ERROR_NO_ASSOCIATION
    case 28:                    // SE_ERR_DDETIMEOUT
    case 29:                    // SE_ERR_DDEFAIL
    case 30: return 1156;       // SE_ERR_DDEBUSY: ERROR_DDE_FAIL
    case 32: return 1157;       // SE_ERR_DLLNOTFOUND: ERROR_DLL_NOT_FOUND
    default: return static_cast<std::uint32_t>(result);
    }
}

std::string StartErrorText(Processes& proc, std::uint32_t code, lang::Language l) {
    return lang::Format(l, "Launcher.StartError", {std::to_string(code), proc.errorText(code)});
}

bool Storable(const std::string& text) { return text::toCp932Checked(text).lossless; }

std::string UnstorableText(const std::string& what, lang::Language l) {
    return lang::Format(l, "Launcher.Unstorable", {what});
}

Point DialogPlace(const Rect& button, int screenWidth, int dialogWidth) {
    const int left = button.left + dialogWidth >= screenWidth ? screenWidth - dialogWidth : button.left;
    return Point{left, button.bottom + 1};
}

}  // namespace wd::launcher
