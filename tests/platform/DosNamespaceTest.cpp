/*
 * Checks how DOS-style names, drives and directories map onto host paths, and which runtime error
 * codes come back when they do not. Tests that touch the disk create a TempDrives first and then
 * use the one shared DosNamespace instance, whose answers follow the temporary drives, the
 * process's current directory and environment variables. The last test works on plain strings and
 * needs no drives.
 */
#include "platform/DosNamespace.h"
#include "TempDrives.h"
#include "platform/RuntimeError.h"
#include "platform/Sound.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::DosNamespace;
using testsupport::TempDrives;

TEST(DosNamespace, ResolvesNamesWithoutRegardToCase) {
    TempDrives drives;
    TempDrives::WriteFile(drives.DriveC() / "Tolmera" / "t2sound.dat", "x");
    auto& dos = DosNamespace::Instance();
    auto r = dos.Resolve("C:\\TOLMERA\\T2SOUND.DAT");
    ASSERT_EQ(r.error, 0);
    // The host path carries the spelling found on disk, not the capitals of the request, as a
    // case-sensitive file system needs.
    EXPECT_EQ(r.host, drives.DriveC() / "Tolmera" / "t2sound.dat");
    EXPECT_TRUE(dos.FileExists("c:\\tolmera\\T2Sound.Dat"));
    EXPECT_FALSE(dos.FileExists("C:\\TOLMERA")); // a directory is no file
    // A missing directory on a known drive and a drive that is not mapped give different errors.
    EXPECT_EQ(dos.Resolve("C:\\MISSING\\X").error, platform::ErrPathNotFound);
    EXPECT_EQ(dos.Resolve("Q:\\X").error, platform::ErrDeviceUnavailable);
}

TEST(DosNamespace, CurrentDirectoryFollowsTheProcessAndBack) {
    TempDrives drives;
    auto& dos = DosNamespace::Instance();
    EXPECT_EQ(dos.CurrentDirectory(), "C:\\COURSE");
    EXPECT_EQ(dos.FullPath("CHAPTER.1"), "C:\\COURSE\\CHAPTER.1");
    EXPECT_EQ(dos.FullPath("..\\X"), "C:\\X");
    fs::path d = drives.MapDrive('D');
    fs::create_directories(d / "CD");
    EXPECT_EQ(dos.ChangeDrive('D'), 0);
    // The path names no drive, so it lands on D: only because ChangeDrive came first.
    EXPECT_EQ(dos.ChangeDirectory("\\cd"), 0);
    // The DOS side keeps the case the caller typed, while the process moves to the directory as
    // spelled on disk.
    EXPECT_EQ(dos.CurrentDirectory(), "D:\\cd");
    EXPECT_EQ(fs::current_path(), d / "CD");
    EXPECT_EQ(dos.ChangeDrive('Q'), platform::ErrDeviceUnavailable);
    EXPECT_EQ(dos.ChangeDirectory("D:\\NOPE"), platform::ErrPathNotFound);
    EXPECT_EQ(dos.ToDos(d / "CD" / "SETUP.EXE"), "D:\\CD\\SETUP.EXE");
    // A host path outside the mapped drives is given under Z:, counted from the host's root.
    EXPECT_EQ(dos.ToDos("/usr/bin"), "Z:\\usr\\bin");
}

TEST(DosNamespace, MakeDirectoryReportsTheRuntimeErrors) {
    TempDrives drives;
    auto& dos = DosNamespace::Instance();
    EXPECT_EQ(dos.MakeDirectory("C:\\A"), 0);
    EXPECT_EQ(dos.MakeDirectory("C:\\A"), platform::ErrPathFileAccess);
    // The missing parent B is reported, not created along the way.
    EXPECT_EQ(dos.MakeDirectory("C:\\B\\C"), platform::ErrPathNotFound);
    TempDrives::WriteFile(drives.DriveC() / "FILE", "");
    EXPECT_EQ(dos.MakeDirectory("C:\\FILE"), platform::ErrPathFileAccess);
}

TEST(DosNamespace, WindowsDirectoryIsMadeAndCanMove) {
    TempDrives drives;
    auto& dos = DosNamespace::Instance();
    EXPECT_EQ(dos.WindowsDirectory(), "C:\\WINDOWS");
    EXPECT_TRUE(fs::is_directory(drives.DriveC() / "WINDOWS"));
    drives.MapDrive('D');
    // The variable is read again at the next call, so the directory moves without a new instance,
    // and asking for it creates it.
    setenv("TOLMERA_WINDIR", "D:\\WIN", 1);
    EXPECT_EQ(dos.WindowsDirectory(), "D:\\WIN");
    EXPECT_TRUE(fs::is_directory(drives.Root() / "d" / "WIN"));
}

TEST(DosNamespace, PathVariableInDosForm) {
    TempDrives drives;
    std::string old = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (drives.DriveC().string() + "/BIN:/usr/bin").c_str(), 1);
    // The colon between entries becomes a semicolon, and both host directories turn into drive
    // paths.
    EXPECT_EQ(DosNamespace::Instance().PathVariable(), "C:\\BIN;Z:\\usr\\bin");
    setenv("PATH", old.c_str(), 1);
}

TEST(DosNamespace, SoundFilesAreLookedForInTheCurrentThenTheWindowsDirectoryThenThePath) {
    TempDrives drives;
    std::string old = getenv("PATH") ? getenv("PATH") : "";
    // EMPTY comes first so that the search has to go on past a path entry without a match.
    setenv("PATH",
           (drives.DriveC().string() + "/EMPTY:" + drives.DriveC().string() + "/BIN").c_str(), 1);
    fs::create_directories(drives.DriveC() / "EMPTY");
    const fs::path course = drives.Course(), windows = drives.DriveC() / "WINDOWS",
                   bin = drives.DriveC() / "BIN";
    // With all.wav in three places, two.wav in two and path.wav in one, every name drops the
    // previous winner and exposes the next place in the order.
    for (const fs::path& dir : {course, windows, bin})
        TempDrives::WriteFile(dir / "all.wav", "RIFF");
    for (const fs::path& dir : {windows, bin})
        TempDrives::WriteFile(dir / "two.wav", "RIFF");
    TempDrives::WriteFile(bin / "path.wav", "RIFF");
    struct Case {
        std::string name;
        std::optional<fs::path> found;
    } cases[] = {
        {"ALL.WAV", course / "all.wav"},
        {"two.wav", windows / "two.wav"},
        {"path.wav", bin / "path.wav"},
        {"none.wav", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FindSoundFile(c.name), c.found) << c.name;
    setenv("PATH", old.c_str(), 1);
}

TEST(DosNamespace, PathEntriesAndTrailingBackslash) {
    using platform::PathEntries;
    using Entries = std::vector<std::string>;
    // A semicolon ends an entry, and text after the last one counts only if there is some. So a
    // single trailing semicolon adds nothing, while two in a row leave one empty entry.
    struct Case {
        std::string path;
        Entries entries;
    } cases[] = {
        {"", {}},
        {"C:\\DOS", {"C:\\DOS"}},
        {"C:\\DOS;D:\\BIN", {"C:\\DOS", "D:\\BIN"}},
        {"C:\\DOS;", {"C:\\DOS"}},
        {"C:\\DOS;;D:\\BIN", {"C:\\DOS", "", "D:\\BIN"}},
        {";", {""}},
        {"C:\\DOS;;", {"C:\\DOS", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathEntries(c.path), c.entries) << c.path;

    // Even an empty path gains the backslash, but one that already ends in it is not given a
    // second.
    EXPECT_EQ(platform::WithTrailingBackslash(""), "\\");
    EXPECT_EQ(platform::WithTrailingBackslash("C:\\WINDOWS"), "C:\\WINDOWS\\");
    EXPECT_EQ(platform::WithTrailingBackslash("C:\\"), "C:\\");
}
