/*
 * Checks the launcher's path helpers, which work on DOS paths as plain text and keep strings to
 * 255 characters.
 */
#include "launcher/LauncherStrings.h"

#include <gtest/gtest.h>

using namespace launcher;

TEST(LauncherStrings, EnsureTrailingBackslash) {
    const std::string longPath = "C:\\" + std::string(252, 'A');
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"C:\\TUTOR", "C:\\TUTOR\\"},
        {"C:\\TUTOR\\", "C:\\TUTOR\\"},
        {"C:", "C:"},
        {"TUTOR", "TUTOR\\"},
        {longPath, longPath}, // 255 characters already: the appended "\" is cut off
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnsureTrailingBackslash(c.in), c.out) << c.in;
}

// The backslash before the file name is dropped, except where it marks the root: "D:\" must not
// become "D:", which means the drive's current directory.
TEST(LauncherStrings, DirectoryOfPath) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"D:\\LAUNCHER.EXE", "D:\\"},
        {"D:\\CD\\LAUNCHER.EXE", "D:\\CD"},
        {"D:X.EXE", "D:"},
        {"LAUNCHER.EXE", ""},
        {"\\LAUNCHER.EXE", "\\"},
        {"D:\\CD\\SUB\\L.EXE", "D:\\CD\\SUB"},
        {"D:\\MY CD\\LAUNCHER", "D:\\MY CD"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectoryOfPath(c.in), c.out) << c.in;
}

TEST(LauncherStrings, CappedKeepsTheFirst255Characters) {
    std::string text(300, 'x');
    // Marks the last character that may stay, so a cut one place too early or too late shows.
    text[254] = 'y';
    EXPECT_EQ(Capped(text), std::string(254, 'x') + "y");
    EXPECT_EQ(Capped("short"), "short");
}
