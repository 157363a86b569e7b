#pragma once
// The encodings a settings file may be stored in. WinDeck writes code page
// 932; an editor may have saved the file as UTF-8, with or without a byte
// order mark, or as UTF-16 with one. A file is read in its encoding and
// written back in the same, mark and all, so nothing in it is lost.
#include <string>

namespace wd::text {

enum class FileEncoding { Cp932, Utf8, Utf8Bom, Utf16Le, Utf16Be };

// A file's text and the encoding it came in. For code page 932 the text is
// the file's bytes; for the others it is UTF-8 without the mark (a lone
// surrogate of a UTF-16 file kept in its three-byte form, so that it is
// written back as it was).
struct FileText {
    FileEncoding encoding = FileEncoding::Cp932;
    std::string text;
};

// By the byte order mark; without one, UTF-8 only when the file holds
// text beyond ASCII and all of it is well-formed UTF-8 (Japanese in code
// page 932 almost never is); anything else is code page 932, as files of
// earlier versions are. A last odd byte of UTF-16 is no character and goes.
FileText DecodeFile(const std::string& bytes);

// The file's bytes for a text in the form DecodeFile gives.
std::string EncodeFile(const std::string& text, FileEncoding encoding);

inline bool IsUnicode(FileEncoding e) { return e != FileEncoding::Cp932; }

}  // namespace wd::text
