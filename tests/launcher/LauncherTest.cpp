#include "launcher/Launcher.h"
#include "Recorders.h"
#include "StandIn.h"
#include "TempDrives.h"
#include "platform/DosNamespace.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;
using launcher::LauncherState;
using launcher::RunLauncher;
using testsupport::AutoplayRecord;
using testsupport::TempDrives;
using testsupport::WaitForRecord;
using testsupport::WriteStandIn;

namespace {

// What the recorder holds after a failed start, in this order. The launcher still returns 0 then.
const std::vector<std::string> SetupNotStarted = {"beep 16",
                                                  "box Error / Unable to launch \"SETUP.EXE\" / 0"};

// Maps drive D: for each test. The state object lives as long as the test, so several runs within
// one test share it.
class Launcher : public ::testing::Test {
  protected:
    void SetUp() override { d = drives.MapDrive('D'); }

    void WriteRecord(const std::string& value) {
        TempDrives::WriteFile(drives.DriveC() / "WINDOWS" / "KES_LOG_.INI",
                              "[Kestraven]\r\n58314-6=" + value + "\r\n");
    }
    int Run(const std::string& programFile = "D:\\CD\\LAUNCHER.EXE") {
        return RunLauncher(state, programFile);
    }
    std::string Current() const { return platform::DosNamespace::Instance().CurrentDirectory(); }

    TempDrives drives;
    testsupport::MessageRecorder messages;
    fs::path d;
    // Built from drives, which must therefore be declared before it.
    fs::path record = drives.Root() / "record";
    LauncherState state;
};

} // namespace

TEST_F(Launcher, StartsSetupWhenTheRecordOrTheMarkerIsMissing) {
    WriteStandIn(d / "CD" / "setup.exe", record);
    fs::create_directories(drives.DriveC() / "TUTOR" / "ID583146.ID_"); // a directory: no marker
    // The case without an INI file has to come first, because the file written for the later
    // values stays in place.
    const char* records[] = {nullptr, "", "C:\\TUTOR", "C:\\NOWHERE"};
    for (const char* value : records) {
        SCOPED_TRACE(value ? value : "no INI file");
        // Without this, the record of the previous round would pass for a new start.
        fs::remove(record);
        if (value)
            WriteRecord(value);
        // Goes back to C: so that D:\CD as the current directory can come from this run alone.
        ASSERT_EQ(platform::DosNamespace::Instance().ChangeDirectory("C:\\COURSE"), 0);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Current(), "D:\\CD");
        EXPECT_EQ(WaitForRecord(record), AutoplayRecord(d / "CD"));
    }
    EXPECT_TRUE(messages.events.empty());
}

TEST_F(Launcher, DoesNothingWhenTheMarkerIsThere) {
    WriteStandIn(d / "CD" / "SETUP.EXE", record);
    // Two markers are needed: one for the recorded C:\TUTOR and one in C:\COURSE, which the bare
    // "C:" refers to.
    TempDrives::WriteFile(drives.DriveC() / "TUTOR" / "ID583146.ID_", "");
    TempDrives::WriteFile(drives.Course() / "ID583146.ID_", "");
    struct Case {
        const char *value, *marker;
    } cases[] = {
        {"C:\\TUTOR", "C:\\TUTOR\\ID583146.ID_"},
        {"c:\\tutor\\", "c:\\tutor\\ID583146.ID_"},
        {"C:", "C:ID583146.ID_"}, // the current directory of C:, here C:\COURSE
    };
    for (const Case& c : cases) {
        WriteRecord(c.value);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(state.InstallDir, c.value);
        EXPECT_EQ(state.MarkerPath, c.marker);
        // The launcher must not leave the current directory when it has nothing to start.
        EXPECT_EQ(Current(), "C:\\COURSE");
    }
    // Setup would run on its own, so the test waits a little before it takes the missing record as
    // proof that nothing was started.
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
    EXPECT_TRUE(messages.events.empty());
}

TEST_F(Launcher, MarkerPathOfALongRecordKeeps255Characters) {
    // 250 characters; the backslash and the 12 of the marker name make 263, of which 255 are kept.
    // The launcher's missing directory ends the run before any setup is looked for.
    std::string value = "C:\\" + std::string(247, 'A');
    WriteRecord(value);
    EXPECT_EQ(Run("D:\\MISSING\\LAUNCHER.EXE"), 1);
    EXPECT_EQ(state.InstallDir, value);
    EXPECT_EQ(state.MarkerPath, (value + "\\ID583146.ID_").substr(0, 255));
}

TEST_F(Launcher, StartsSetupFromTheRootOfADrive) {
    WriteStandIn(d / "SETUP.EXE", record);
    EXPECT_EQ(Run("D:\\LAUNCHER.EXE"), 0);
    EXPECT_EQ(Current(), "D:\\");
    EXPECT_EQ(WaitForRecord(record), AutoplayRecord(d));
}

TEST_F(Launcher, DirectoryWithBlanksStartsItsOwnSetupOnly) {
    WriteStandIn(d / "MY CD" / "SETUP.EXE", record);
    WriteStandIn(d / "MY", drives.Root() / "wrong");
    EXPECT_EQ(Run("D:\\MY CD\\LAUNCHER.EXE"), 0);
    EXPECT_EQ(WaitForRecord(record), AutoplayRecord(d / "MY CD"));
    EXPECT_FALSE(fs::exists(drives.Root() / "wrong"));
    EXPECT_TRUE(messages.events.empty());
}

TEST_F(Launcher, BeepsAndShowsTheBoxWhenSetupCannotBeStarted) {
    fs::create_directories(d / "CD");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Current(), "D:\\CD");
    EXPECT_EQ(messages.events, SetupNotStarted);

    messages.events.clear();
    // Now the file exists but still cannot be started, and the outcome must be the same as for a
    // missing one.
    WriteStandIn(d / "CD" / "SETUP.EXE", record, false);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(messages.events, SetupNotStarted);
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
}

TEST_F(Launcher, CommandLineCutShortStartsNothing) {
    // 240 characters of directory: "SETUP.EXE" still fits, " AUTOPLAY" no longer does.
    std::string dos = "D:";
    fs::path host = d;
    for (size_t length : {45, 45, 45, 45, 45, 6}) {
        dos += "\\" + std::string(length, 'S');
        host /= std::string(length, 'S');
    }
    // 2 + 5 * 46 + 7 = 239. With "\SETUP.EXE" that is 249, within the 255, but " AUTOPLAY" would
    // bring it to 258.
    ASSERT_EQ(dos.size(), 239u);
    WriteStandIn(host / "SETUP.EXE", record);
    EXPECT_EQ(Run(dos + "\\LAUNCHER.EXE"), 0);
    EXPECT_EQ(Current(), dos);
    EXPECT_EQ(messages.events, SetupNotStarted);
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
}

TEST_F(Launcher, OwnPathTooLongNeverStartsASetupAboveIt) {
    // Cut at 255 characters, this path would name D:\CD\<200 x A> as the launcher's directory.
    std::string a(200, 'A'), b(60, 'B');
    WriteStandIn(d / "CD" / a / "SETUP.EXE", record);
    fs::create_directories(d / "CD" / a / b);
    EXPECT_EQ(Run("D:\\CD\\" + a + "\\" + b + "\\LAUNCHER.EXE"), 0);
    EXPECT_EQ(messages.events, SetupNotStarted);
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
}

TEST_F(Launcher, DirectoryThatCannotBeMadeCurrentEndsWithTheError) {
    // Lies in the root of D:, where a launcher that carried on after the error might find it.
    WriteStandIn(d / "SETUP.EXE", record);
    struct Case {
        const char *program, *text;
    } cases[] = {
        {"D:\\GONE\\LAUNCHER.EXE", "Path not found"},
        {"Q:\\LAUNCHER.EXE", "Device unavailable"},
    };
    for (const Case& c : cases) {
        messages.events.clear();
        EXPECT_EQ(Run(c.program), 1);
        // The box is the whole list: no beep comes with this error.
        EXPECT_EQ(messages.events,
                  std::vector<std::string>{"box LAUNCHER / " + std::string(c.text) + " / 16"});
    }
    EXPECT_EQ(WaitForRecord(record, std::chrono::milliseconds(300)), "");
}
