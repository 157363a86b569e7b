#!/usr/bin/env bash
# The release, checked: tools/release run twice, in two build folders of
# its own, gives the same bytes; each archive holds windeck.exe, help.htm,
# help-en.htm and readme.txt with fixed dates (readme.txt, in Japanese and
# in English, names its width and says which of the two to take); each program is of its processor, has no
# link time, and carries the version of CMakeLists.txt in its version
# resource (the About box shows the same: tests/app/AboutBox_test.cpp on the sim,
# the titlestrip suite under Wine). Prints PASS/FAIL lines and
# "release: N passed, N failed"; exits non-zero when a check fails.
# Usage: tests/release/check.sh [SCRATCH_DIR]
set -uo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/tools/lib.sh"
cd "$WD_ROOT"
SCRATCH=$(realpath -m "${1:-build/release-check}")
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
VERSION=$(sed -n 's/^project(WinDeck VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)

passed=0 failed=0
check() {  # name, command...
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); echo "PASS $name"; else failed=$((failed + 1)); echo "FAIL $name"; fi
}

runs() {
    tools/release "$SCRATCH/first" "$SCRATCH/out-first" >"$SCRATCH/first.log" 2>&1 || { tail -20 "$SCRATCH/first.log"; return 1; }
    tools/release "$SCRATCH/second" "$SCRATCH/out-second" >"$SCRATCH/second.log" 2>&1 || { tail -20 "$SCRATCH/second.log"; return 1; }
}
check "release: tools/release runs twice" runs

same_bytes() {
    local bits
    for bits in win32 win64; do
        cmp "$SCRATCH/out-first/windeck-$VERSION-$bits.zip" "$SCRATCH/out-second/windeck-$VERSION-$bits.zip" || return 1
    done
}
check "release: two runs in other folders give byte-identical archives" same_bytes

# Contents, programs and version resources, read by Python's zipfile and a
# reader of the PE format's version block.
contents() {
    python3 - "$SCRATCH/out-first" "$VERSION" "$WD_ROOT/win32" <<'PY'
import struct, sys, zipfile
out, version, sources = sys.argv[1:]
major, minor, *rest = [int(p) for p in version.split(".")] + [0]
patch = rest[0]
ok = True
def fail(text):
    global ok
    ok = False
    print("  " + text)

def sections(pe):
    at = struct.unpack_from("<I", pe, 0x3C)[0]
    assert pe[at:at + 4] == b"PE\0\0"
    machine, count, stamp = struct.unpack_from("<HHI", pe, at + 4)
    optional = struct.unpack_from("<H", pe, at + 20)[0]
    table = at + 24 + optional
    found = []
    for i in range(count):
        name, vsize, vaddr, rsize, raddr = struct.unpack_from("<8sIIII", pe, table + 40 * i)
        found.append((name.rstrip(b"\0"), vaddr, vsize, raddr))
    return machine, stamp, found

def resource_version(pe):
    # The resource tree: type 16 (RT_VERSION), then its first name and language.
    _, _, secs = sections(pe)
    name, vaddr, vsize, raddr = next(s for s in secs if s[0] == b".rsrc")
    base = raddr
    def entries(offset):
        named, ids = struct.unpack_from("<HH", pe, base + offset + 12)
        for i in range(named + ids):
            yield struct.unpack_from("<II", pe, base + offset + 16 + 8 * i)
    def child(offset, want=None):
        for ident, target in entries(offset):
            if want is None or ident == want:
                return target
        raise KeyError(want)
    level = child(0, 16) & 0x7FFFFFFF
    level = child(level) & 0x7FFFFFFF
    leaf = child(level)
    data_rva, size = struct.unpack_from("<II", pe, base + leaf)
    start = data_rva - vaddr + raddr
    return pe[start:start + size]

def version_block(block):
    # VS_VERSIONINFO: the fixed file information, then the strings.
    fixed = block.find(struct.pack("<I", 0xFEEF04BD))
    fms, fls, pms, pls = struct.unpack_from("<IIII", block, fixed + 8)
    strings = {}
    def walk(at, end):
        while at < end:
            length, value_length, kind = struct.unpack_from("<HHH", block, at)
            if length == 0:
                break
            key_end = at + 6
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if kind == 1 and value_length and key not in ("VS_VERSION_INFO",):
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
                strings[key] = text
            if key in ("VS_VERSION_INFO", "StringFileInfo") or (len(key) == 8 and kind == 1 and not value_length):
                child_at = value_at + (value_length if kind == 0 else 2 * value_length)
                walk((child_at + 3) & ~3, at + length)
            at = (at + length + 3) & ~3
    walk(0, len(block))
    return (fms >> 16, fms & 0xFFFF, fls >> 16, fls & 0xFFFF), (pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF), strings

helps = {name: open(f"{sources}/{name}", "rb").read() for name in ("help.htm", "help-en.htm")}
for bits, machine_wanted in (("win32", 0x14C), ("win64", 0x8664)):
    name = f"{out}/windeck-{version}-{bits}.zip"
    with zipfile.ZipFile(name) as z:
        infos = z.infolist()
        names = [i.filename for i in infos]
        if names != ["help-en.htm", "help.htm", "readme.txt", "windeck.exe"]:
            fail(f"{bits}: entries {names}")
            continue
        for i in infos:
            if i.date_time != (1980, 1, 1, 0, 0, 0):
                fail(f"{bits}: {i.filename} dated {i.date_time}")
        for help_name, help_bytes in helps.items():
            if z.read(help_name) != help_bytes:
                fail(f"{bits}: {help_name} is not win32/{help_name}")
        readme = z.read("readme.txt")
        text = readme.decode("utf-8")
        if not readme.startswith(b"\xef\xbb\xbf") or "\n" in text.replace("\r\n", ""):
            fail(f"{bits}: readme.txt without its byte order mark or with bare line feeds")
        japanese, _, english = text.partition("\r\n\r\n" + "-" * 72 + "\r\n\r\n")
        if not english:
            fail(f"{bits}: readme.txt has no English half after a line of dashes")
        for half, words in ((japanese, ("展開", "windeck.ini", "フォルダごと削除", "■ 32 ビット版と 64 ビット版")),
                            (english, ("Unzip", "windeck.ini", "delete the folder", "* The 32-bit and 64-bit programs",
                                       '"English"', "Language=en", "help-en.htm"))):
            for words in (version, f"windeck-{version}-win64.zip") + words:
                if words not in half:
                    fail(f"{bits}: readme.txt lacks {words!r} in its {'English' if half is english else 'Japanese'} half")
        if "@" in text:
            fail(f"{bits}: readme.txt keeps a placeholder")
        # Both widths are named in the text on which to take: each half's
        # title says which this one is.
        width = '32' if bits == 'win32' else '64'
        for half, wanted in ((japanese, f"({width} ビット版)"), (english, f"({width}-bit)")):
            title = half.lstrip("\ufeff").split("\r\n")[0]
            if wanted not in title:
                fail(f"{bits}: readme.txt's title is {title!r}")
        pe = z.read("windeck.exe")
    machine, stamp, _ = sections(pe)
    if machine != machine_wanted:
        fail(f"{bits}: machine {machine:#x}")
    if stamp != 0:
        fail(f"{bits}: link time {stamp:#x} in the PE header")
    file_version, product_version, strings = version_block(resource_version(pe))
    wanted = (major, minor, patch, 0)
    if file_version != wanted or product_version != wanted:
        fail(f"{bits}: fixed versions {file_version} {product_version}, wanted {wanted}")
    expected = {"FileVersion": f"{major}.{minor}.{patch}.0", "ProductVersion": version,
                "ProductName": "DAXO WinDeck for Windows", "OriginalFilename": "windeck.exe"}
    for key, value in expected.items():
        if strings.get(key) != value:
            fail(f"{bits}: {key} is {strings.get(key)!r}, wanted {value!r}")
    print(f"  {bits}: {len(pe)} bytes, FileVersion {strings.get('FileVersion')}, "
          f"ProductVersion {strings.get('ProductVersion')}, {strings.get('ProductName')}")
sys.exit(0 if ok else 1)
PY
}
check "release: each archive holds the program of its processor, help.htm, help-en.htm and readme.txt, dated alike; the version resource carries the version" contents

echo "release: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
