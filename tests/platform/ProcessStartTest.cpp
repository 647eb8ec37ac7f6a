#include "platform/ProcessStart.h"
#include "StandIn.h"
#include "TempDrives.h"
#include "platform/DosNamespace.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::WinExec;
using testsupport::TempDrives;
using testsupport::WaitForRecord;
using testsupport::WriteStandIn;

TEST(WinExec, StartsTheProgramByPathWithEachArgumentAsItIs) {
    TempDrives drives;
    fs::path d = drives.MapDrive('D');
    fs::path record = drives.Root() / "record";
    WriteStandIn(d / "MY CD" / "setup.exe", record);
    // A file named like the first word of the path must never be the one started.
    WriteStandIn(d / "MY", drives.Root() / "wrong");
    // The started program inherits this directory, which makes the last line of its record
    // predictable.
    ASSERT_EQ(platform::DosNamespace::Instance().ChangeDirectory("C:\\"), 0);

    // The arguments hold blanks, quotes and characters a shell would split or expand; they must
    // arrive unchanged.
    int result =
        WinExec("D:\\MY CD\\SETUP.EXE", {"A B", "\"q\" 'r'", "$HOME;*"}, platform::SW_SHOWNORMAL);
    EXPECT_GE(result, 32);
    EXPECT_EQ(WaitForRecord(record),
              "3\n[A B]\n[\"q\" 'r']\n[$HOME;*]\n" + drives.DriveC().string() + "\n");
    EXPECT_FALSE(fs::exists(drives.Root() / "wrong"));
}

TEST(WinExec, ReportsAProgramThatCannotBeStarted) {
    TempDrives drives;
    fs::path d = drives.MapDrive('D');
    fs::path record = drives.Root() / "record";
    WriteStandIn(d / "LOCKED.EXE", record, false);
    fs::create_directories(d / "DIR.EXE");
    // No "#!" line: only a shell would run this, and none is asked to.
    TempDrives::WriteFile(d / "PLAIN.EXE", "touch '" + record.string() + "'\n");
    // The file may be executed, so it is refused for its content and not for its permissions.
    fs::permissions(d / "PLAIN.EXE", fs::perms::owner_all);

    // A missing file in an existing directory gets a different code from a missing directory or an
    // unmapped drive.
    struct Case {
        const char* path;
        int result;
    } cases[] = {
        {"D:\\MISSING.EXE", platform::EXEC_FILE_NOT_FOUND},
        {"D:\\NODIR\\SETUP.EXE", platform::EXEC_PATH_NOT_FOUND},
        {"Q:\\SETUP.EXE", platform::EXEC_PATH_NOT_FOUND},
        {"D:\\LOCKED.EXE", platform::EXEC_BAD_FORMAT},
        {"D:\\DIR.EXE", platform::EXEC_BAD_FORMAT},
        {"D:\\PLAIN.EXE", platform::EXEC_BAD_FORMAT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinExec(c.path, {"AUTOPLAY"}, platform::SW_SHOWNORMAL), c.result) << c.path;
    // Waiting a moment catches a program that was started in spite of the error code.
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
}
