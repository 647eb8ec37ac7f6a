/*
 * Tests loading and saving the user record, a text file of three lines whose last is the student's
 * name. Each test sets up a file or leaves it out, calls LoadUserRecord or SaveUserRecord on a
 * ProgramState, and compares the state, the exact bytes and the recorded messages. Loading fills
 * the state only with lines that are there, while a failed save reports once and leaves the old
 * file in place.
 */
#include "dialogs/UserRecord.h"
#include "UserDataFixture.h"
#include "platform/FileFaults.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::TempDrives;
namespace fs = std::filesystem;

namespace {

using RecordFixture = dialogsprint::UserDataFixture;

TEST(UserRecord, FirstSaveWritesTwoEmptyLinesAndTheName) {
    RecordFixture f;
    // No file exists yet. The load changes nothing and shows no message.
    LoadUserRecord(f.state);
    EXPECT_EQ(f.state.StudentName, "");
    f.state.StudentName = "Ann";
    SaveUserRecord(f.state);
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\nAnn\r\n");
    f.state.StudentName = "";
    SaveUserRecord(f.state);
    // An empty name still gets its line, so the file keeps three line ends.
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\n\r\n");
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(UserRecord, NamesReadBackExactlyAndTheOtherLinesStay) {
    // A comma, outer blanks, quotes and a byte above 7F: lines are kept as they are, neither
    // quoted nor trimmed.
    for (const std::string name : {"Smith, Ann", "   Lee  ", "\"Jo\" O'Neil", "Ren\xE9"}) {
        RecordFixture f;
        TempDrives::WriteFile(f.File(), "first, line\r\n  second\r\nOld name\r\n");
        LoadUserRecord(f.state);
        EXPECT_EQ(f.state.StudentName, "Old name");
        f.state.StudentName = name;
        SaveUserRecord(f.state);
        EXPECT_EQ(TempDrives::ReadFile(f.File()), "first, line\r\n  second\r\n" + name + "\r\n");

        // A new state with the same directory acts as the next start; what it holds can only come
        // from the file.
        ProgramState next;
        next.DataDirectory = f.state.DataDirectory;
        LoadUserRecord(next);
        EXPECT_EQ(next.StudentName, name);
        EXPECT_EQ(next.UserRecordLine1, "first, line");
        EXPECT_EQ(next.UserRecordLine2, "  second");
    }
}

TEST(UserRecord, AShortOrMissingRecordKeepsWhatWasNotRead) {
    RecordFixture f;
    f.state.UserRecordLine2 = "kept";
    f.state.StudentName = "kept too";
    LoadUserRecord(f.state);
    EXPECT_EQ(f.state.StudentName, "kept too");
    TempDrives::WriteFile(f.File(), "only one\n");
    LoadUserRecord(f.state);
    EXPECT_EQ(f.state.UserRecordLine1, "only one");
    EXPECT_EQ(f.state.UserRecordLine2, "kept");
    EXPECT_EQ(f.state.StudentName, "kept too");
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_TRUE(f.messages.beeps.empty());
}

TEST(UserRecord, WithoutADataDirectoryNothingIsReadOrWritten) {
    RecordFixture f;
    TempDrives::WriteFile(f.File(), "a\r\nb\r\nc\r\n");
    // An empty directory name switches the record off silently. The file is there, so a read would
    // bring "c" and a write would change its bytes.
    f.state.DataDirectory.clear();
    f.state.StudentName = "Ann";
    LoadUserRecord(f.state);
    EXPECT_EQ(f.state.StudentName, "Ann");
    SaveUserRecord(f.state);
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "a\r\nb\r\nc\r\n");
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(UserRecord, AFailedSaveBeepsShowsSaveNameErrorAndKeepsTheOldFile) {
    // Each step of the write in turn: open, write, sync, close, rename.
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        RecordFixture f;
        TempDrives::WriteFile(f.File(), "a\r\nb\r\nOld\r\n");
        f.state.StudentName = "New";
        // The plan makes the numbered step fail. Even at step 5, the rename, the old file must
        // still be whole.
        platform::SetFaultPlan({step, platform::ErrDiskFull});
        SaveUserRecord(f.state);
        // The plan is cleared before the first ASSERT, which may leave the test early and would
        // otherwise let the fault reach later tests.
        platform::ClearFaultPlan();
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text, "Disk full");
        EXPECT_EQ(f.messages.shown[0].title, "Save Name Error");
        EXPECT_EQ(f.messages.shown[0].style, 48);
        EXPECT_EQ(f.messages.beeps.size(), 1u);
        EXPECT_EQ(TempDrives::ReadFile(f.File()), "a\r\nb\r\nOld\r\n");
    }
    // A data directory that is gone.
    RecordFixture f;
    // This directory does not exist, so the save fails by itself with no fault planned.
    f.state.DataDirectory = "C:\\GONE";
    SaveUserRecord(f.state);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].title, "Save Name Error");
}

} // namespace
