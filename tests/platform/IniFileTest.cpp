/*
 * Writes INI files onto temporary drives and reads single values back through
 * GetPrivateProfileString. The cases cover how sections and keys are matched, when the default is
 * returned, how a result is cut to the buffer size, and where a bare or full file name is looked
 * for. The helper Read fills in the usual default, size and file name, so a test passes only what
 * it varies.
 */
#include "platform/IniFile.h"
#include "TempDrives.h"

#include <cstdlib>
#include <gtest/gtest.h>

using platform::GetPrivateProfileString;
using testsupport::TempDrives;

namespace {

// Each line sets a trap: the wanted key stands first in another section, then twice in the right
// one, with blanks around names and values, a quoted value, an empty one and a line that is no
// entry at all.
const char* const Record = "; written by setup\r\n"
                           "[Other]\r\n"
                           "58314-6=C:\\WRONG\r\n"
                           "  [kestraven]  \r\n"
                           "  58314-6 =  \tC:\\TUTOR \t \r\n"
                           "58314-6=C:\\SECOND\r\n"
                           "Quoted = \"  padded \"\r\n"
                           "Empty=\r\n"
                           "no equals sign here\r\n";

std::string Read(const std::string& section, const std::string& key,
                 const std::string& fallback = "dflt", size_t size = 256,
                 const std::string& file = "KES_LOG_.INI") {
    return GetPrivateProfileString(section, key, fallback, size, file);
}

} // namespace

TEST(IniFile, FindsTheValueIgnoringCaseAndBlanks) {
    TempDrives drives;
    // The name on disk is in lower case while Read asks for capitals, so the file lookup must
    // ignore case as well.
    TempDrives::WriteFile(drives.DriveC() / "WINDOWS" / "kes_log_.ini", Record);
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"Kestraven", "58314-6", "C:\\TUTOR"}, // first of two, blanks and tabs trimmed
        {"KESTRAVEN", "58314-6", "C:\\TUTOR"},
        {"Other", "58314-6", "C:\\WRONG"},
        {"kestraven", "QUOTED", "  padded "}, // one pair of quotes removed, what they hold kept
        {"Kestraven", "Empty", ""},           // present and empty is not missing
        {"Kestraven", "Missing", "dflt"},
        {"Nowhere", "58314-6", "dflt"},
        {"Kestraven", "no equals sign here", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.section, c.key), c.value) << c.section << " / " << c.key;
}

TEST(IniFile, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
    TempDrives drives;
    EXPECT_EQ(Read("Kestraven", "58314-6", ""), "");
    // Only the blanks at the end of the default go; the two in front stay.
    EXPECT_EQ(Read("Kestraven", "58314-6", "  x  "), "  x");
    std::filesystem::create_directories(drives.DriveC() / "WINDOWS" / "KES_LOG_.INI");
    EXPECT_EQ(Read("Kestraven", "58314-6"), "dflt"); // a directory is no file
}

TEST(IniFile, ResultIsCutToTheBuffer) {
    TempDrives drives;
    std::string value(300, 'v');
    TempDrives::WriteFile(drives.DriveC() / "WINDOWS" / "KES_LOG_.INI",
                          "[Kestraven]\n58314-6=" + value + "\n");
    // The size counts the terminating zero: 256 leaves room for 255 of the 300 characters, and 4
    // leaves room for "vvv". The default is cut by the same rule, and a size of 0 gives an empty
    // string.
    EXPECT_EQ(Read("Kestraven", "58314-6"), value.substr(0, 255));
    EXPECT_EQ(Read("Kestraven", "58314-6", "", 4), "vvv");
    EXPECT_EQ(Read("Kestraven", "missing", "default", 4), "def");
    EXPECT_EQ(Read("Kestraven", "58314-6", "", 0), "");
}

TEST(IniFile, ReadsLoneLineEndsTheMovedWindowsDirectoryAndFullPaths) {
    TempDrives drives;
    std::filesystem::path d = drives.MapDrive('D');
    // The variable moves the Windows directory, so the bare file name is now looked for in D:\WIN.
    setenv("TOLMERA_WINDIR", "D:\\WIN", 1);
    // This file ends its lines with a carriage return alone; the next one uses a line feed and
    // leaves its last line unended. Both must be readable.
    TempDrives::WriteFile(d / "WIN" / "KES_LOG_.INI", "[Kestraven]\r58314-6=D:\\CR\r");
    TempDrives::WriteFile(d / "CONF" / "OTHER.INI", "[Kestraven]\n58314-6=D:\\LF");
    EXPECT_EQ(Read("Kestraven", "58314-6"), "D:\\CR");
    EXPECT_EQ(Read("Kestraven", "58314-6", "", 256, "D:\\CONF\\OTHER.INI"), "D:\\LF");
    EXPECT_EQ(Read("Kestraven", "58314-6", "dflt", 256, "D:\\CONF\\MISSING.INI"), "dflt");
    // The bare name means the Windows directory only, not the current one.
    TempDrives::WriteFile(drives.Course() / "OTHER.INI", "[Kestraven]\n58314-6=here\n");
    EXPECT_EQ(Read("Kestraven", "58314-6", "dflt", 256, "OTHER.INI"), "dflt");
}
