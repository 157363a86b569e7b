// The shell level from the browser's registered path and file version, on
// the sim desktop.
#include <gtest/gtest.h>

#include <string>

#include "arrange/ShellGate.h"
#include "sim/SimDesktop.h"

namespace wd::arrange {
namespace {

const std::string kKey(kBrowserAppPathKey);
const std::string kPath = "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";
const char* const kUnknown = "IEのバージョンは不明です。";

struct Gate : ::testing::Test {
    sim::SimDesktop desk;
    void install(std::uint16_t major, std::uint16_t minor) {
        desk.registry[kKey] = kPath;
        FileVersion v;
        v.major = major;
        v.minor = minor;
        desk.versions[kPath] = v;
    }
};

TEST_F(Gate, VersionTextsAndLevels) {
    struct Row {
        std::uint16_t major, minor;
        const char* text;
        int level;
        const char* message;
    } rows[] = {
        {4, 40, "4.40", 2, ""},  {4, 69, "4.69", 2, ""},  {4, 70, "4.70", 3, ""},  {4, 71, "4.71", 3, ""},
        {4, 72, "4.72", 4, ""},  {4, 99, "4.99", 4, ""},  {5, 0, "5.0", 5, ""},    {5, 50, "5.50", 5, ""},
        {6, 0, "6.0", 5, ""},    {11, 0, "11.0", 5, ""},  {10, 0, "10.0", 5, ""},  {100, 0, "100.0", 5, ""},
        {4, 39, "4.39", 0, kUnknown}, {0, 0, "0.0", 0, kUnknown},
        // Only four characters count; the minor is printed without leading zeros.
        {4, 720, "4.720", 4, ""}, {4, 100, "4.100", 0, kUnknown}, {4, 7, "4.7", 3, ""},
        {65535, 65535, "65535.65535", 5, ""},
    };
    for (const Row& r : rows) {
        install(r.major, r.minor);
        EXPECT_EQ(GetFileVersionText(desk, kPath), r.text);
        const ShellGate gate = GetShellLevel(desk);
        EXPECT_EQ(gate.level, r.level) << r.text;
        EXPECT_EQ(gate.message, r.message) << r.text;
    }
}

TEST_F(Gate, MissingKeySaysTheInstallLocationIsUnknown) {
    const ShellGate gate = GetShellLevel(desk);
    EXPECT_EQ(gate.level, 0);
    EXPECT_EQ(gate.message, "Internet Explorerのインストール先が不明です。");
    EXPECT_EQ(desk.ops["fileVersion"], 0);
}

// A key that opens always gets as far as the version query, whatever its
// default value holds; only a missing key says the location is unknown.
TEST_F(Gate, AnOpenedKeyWithoutAVersionedPathGivesTheUnknownVersion) {
    struct Row {
        const char* what;
        sim::SimRegistryKey key;
    } rows[] = {
        {"a path whose file has no version block", kPath},
        {"an empty default value", ""},
        {"no default value", {}},
    };
    for (const Row& r : rows) {
        desk.registry[kKey] = r.key;
        desk.ops.clear();
        const ShellGate gate = GetShellLevel(desk);
        EXPECT_EQ(gate.level, 0) << r.what;
        EXPECT_EQ(gate.message, kUnknown) << r.what;
        EXPECT_EQ(desk.ops["fileVersion"], 1) << r.what;
    }
    EXPECT_EQ(GetFileVersionText(desk, kPath), "0.0");
}

// An expandable value is the path after expansion, and only then.
TEST_F(Gate, AnExpandableValueIsExpandedBeforeTheVersionIsRead) {
    install(6, 0);
    desk.environment["ProgramFiles"] = "C:\\Program Files";
    desk.registry[kKey] = {"%PROGRAMFILES%\\Internet Explorer\\IEXPLORE.EXE", true};
    EXPECT_EQ(desk.registryDefault(kKey), kPath);
    EXPECT_EQ(GetShellLevel(desk).level, 5);

    desk.registry[kKey] = "%ProgramFiles%\\Internet Explorer\\IEXPLORE.EXE";  // a plain string
    EXPECT_EQ(GetShellLevel(desk).message, kUnknown);
}

TEST(ShellGateText, ATextThatIsNoNumberFails) {
    for (const char* text : {"", "a.72", "4..7", "4,72", "-4.7", " 4.7"}) {
        const ShellGate gate = ShellLevelOfVersionText(text);
        EXPECT_EQ(gate.level, 0) << '"' << text << '"';
        EXPECT_EQ(gate.message, "IEのバージョン取得に失敗しました。") << '"' << text << '"';
    }
    // Only the first four characters are read.
    EXPECT_EQ(ShellLevelOfVersionText("4.72beta").level, 4);
    EXPECT_EQ(ShellLevelOfVersionText("100.").level, 5);
}

TEST_F(Gate, EveryCallReadsAgain) {
    install(4, 71);
    EXPECT_EQ(GetShellLevel(desk).level, 3);
    install(5, 0);
    EXPECT_EQ(GetShellLevel(desk).level, 5);
    desk.registry.clear();
    EXPECT_EQ(GetShellLevel(desk).level, 0);
}

}  // namespace
}  // namespace wd::arrange
