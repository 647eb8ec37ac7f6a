/*
 * Checks the lesson save file and the resume file by their exact bytes, then by reading them back
 * into another state. The tests that touch the disk set up temporary drives and a message
 * recorder, take a filled state for lesson 4.7 and run the save, write, load or read function on
 * it. The recorder then shows how the two files differ: a failure with the save file gives one
 * message and one beep, while a failure with the resume file passes silently. A state without a
 * data directory must turn these functions into no-ops.
 */
#include "lesson/LessonFiles.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "platform/FileFaults.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::MessageRecorder;
using testsupport::TempDrives;
using tolmera::ProgramState;

namespace {

// A state for lesson 4.7 with its writable files in C:\DATA.
ProgramState LessonFourSeven(const TempDrives& drives) {
    // The state names the directory as C:\DATA while the tests reach it through DriveC(), so both
    // spellings have to lead to the same place.
    std::filesystem::create_directories(drives.DriveC() / "DATA");
    ProgramState s;
    s.DataDirectory = "C:\\DATA";
    s.CurrentChapter = 4;
    s.CurrentSection = 7;
    s.CurrentProblem = 3;
    s.ScanLine = 58;
    s.ReviewSection = 0;
    s.StudentAnswers[1] = "B";
    s.StudentAnswers[3] = "D";
    s.StudentAnswers[31] = "A"; // beyond what the files keep
    return s;
}

// Builds the answer part of either file for the answers B, empty, D. The literal already holds
// three lines, so a full file of thirty answers needs emptyAfterD = 27.
std::string AnswerLines(int emptyAfterD) {
    std::string bytes = "B\r\n\r\nD\r\n";
    for (int k = 0; k < emptyAfterD; ++k)
        bytes += "\r\n";
    return bytes;
}

} // namespace

// The chapter and section go into the name unpadded: 10 and 3 give LESST210.3, 4 and 7 give
// LESST24.7. Without a data directory the paths are empty rather than relative, while the bare
// file name still works.
TEST(LessonFiles, Names) {
    ProgramState s;
    s.CurrentChapter = 10;
    s.CurrentSection = 3;
    EXPECT_EQ(tolmera::LessonSaveFileName(s), "LESST210.3");
    EXPECT_EQ(tolmera::LessonSaveFilePath(s), "");
    EXPECT_EQ(tolmera::ResumeFilePath(s), "");
    s.DataDirectory = "C:\\DATA";
    s.CurrentChapter = 4;
    s.CurrentSection = 7;
    EXPECT_EQ(tolmera::LessonSaveFileName(s), "LESST24.7");
    EXPECT_EQ(tolmera::LessonSaveFilePath(s), "C:\\DATA\\LESST24.7");
    EXPECT_EQ(tolmera::ResumeFilePath(s), "C:\\DATA\\RESUMET2.DAT");
}

// A number is written with a blank or a minus sign in front and a blank behind, so 3, 58 and 0
// become " 3  58  0 ". The resume file puts chapter and section before the same three numbers.
// Answer 31 is set in the state but must not reach either file.
TEST(LessonFiles, SaveAndResumeBytesAndReadingBack) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LessonFourSeven(drives);
    tolmera::SaveLessonFile(s);
    tolmera::WriteResumeFile(s);
    EXPECT_EQ(TempDrives::ReadFile(drives.DriveC() / "DATA" / "LESST24.7"),
              " 3  58  0 \r\n" + AnswerLines(27));
    EXPECT_EQ(TempDrives::ReadFile(drives.DriveC() / "DATA" / "RESUMET2.DAT"),
              " 4  7  3  58  0 \r\n" + AnswerLines(27));

    ProgramState back;
    back.DataDirectory = s.DataDirectory;
    back.CurrentChapter = 4;
    back.CurrentSection = 7;
    // The file holds an empty second answer, so loading has to overwrite this C with an empty
    // string and not skip the blank line.
    back.StudentAnswers[2] = "C";
    tolmera::LoadSavedLesson(back);
    EXPECT_EQ(back.CurrentProblem, 3);
    EXPECT_EQ(back.ScanLine, 58);
    EXPECT_EQ(back.ReviewSection, 0);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(back.StudentAnswers[k], k <= 3 ? s.StudentAnswers[k] : "") << k;
        // Loading fills both arrays alike, so a lesson just loaded has no difference between its
        // answers and the saved ones.
        EXPECT_EQ(back.SavedAnswers[k], back.StudentAnswers[k]) << k;
    }
    tolmera::ReadResumeFile(back);
    EXPECT_EQ(back.ResumeChapter, 4);
    EXPECT_EQ(back.ResumeSection, 7);
    EXPECT_EQ(back.ResumeProblem, 3);
    EXPECT_EQ(back.ResumeScanLine, 58);
    EXPECT_EQ(back.ResumeAnswers[1], "B");
    EXPECT_EQ(back.ResumeAnswers[2], "");
    EXPECT_EQ(back.ResumeAnswers[3], "D");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.beeps.empty());

    s.ReviewSection = 1;
    // The minus sign takes the place of the leading blank, so the line starts with "-2" and not "
    // -2".
    s.CurrentProblem = -2;
    tolmera::SaveLessonFile(s);
    EXPECT_EQ(TempDrives::ReadFile(drives.DriveC() / "DATA" / "LESST24.7"),
              "-2  58  1 \r\n" + AnswerLines(27));
}

// The file has ten of the thirty answers, so reading the eleventh fails. What was read before that
// stays in the state, and the user gets one message.
TEST(LessonFiles, ShortSaveFileKeepsWhatWasRead) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LessonFourSeven(drives);
    std::string bytes = " 5  80  1 \r\n";
    for (int k = 1; k <= 10; ++k)
        bytes += std::string(1, char('A' + k % 4)) + "\r\n";
    TempDrives::WriteFile(drives.DriveC() / "DATA" / "LESST24.7", bytes);
    // Marks the first slot the short file cannot fill; it must still hold C after the failed read.
    s.StudentAnswers[11] = "C";
    tolmera::LoadSavedLesson(s);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Input past end of file");
    EXPECT_EQ(messages.shown[0].title, "Load Lesson Error");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_EQ(messages.beeps.size(), 1u);
    EXPECT_EQ(s.CurrentProblem, 5);
    EXPECT_EQ(s.ScanLine, 80);
    EXPECT_EQ(s.ReviewSection, 1);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(s.StudentAnswers[k], std::string(1, char('A' + k % 4))) << k;
    EXPECT_EQ(s.StudentAnswers[11], "C");

    std::filesystem::remove(drives.DriveC() / "DATA" / "LESST24.7");
    tolmera::LoadSavedLesson(s);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "File not found");
    EXPECT_EQ(messages.shown[1].title, "Load Lesson Error");
}

// A failed write must leave the disk as it was: no partial save file appears, and an existing
// resume file keeps its old bytes.
TEST(LessonFiles, WriteFailures) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LessonFourSeven(drives);
    tolmera::WriteResumeFile(s);
    const std::string before = TempDrives::ReadFile(drives.DriveC() / "DATA" / "RESUMET2.DAT");

    platform::SetFaultPlan({1, platform::ErrDiskFull});
    tolmera::SaveLessonFile(s);
    // The plan is set again here so that the resume file meets a disk-full error of its own.
    platform::SetFaultPlan({1, platform::ErrDiskFull});
    // With another problem number a rewritten resume file would differ from the earlier bytes, so
    // the comparison below can tell whether it was replaced.
    s.CurrentProblem = 9;
    tolmera::WriteResumeFile(s);
    platform::ClearFaultPlan();
    ASSERT_EQ(messages.shown.size(), 1u); // the resume file fails silently
    EXPECT_EQ(messages.shown[0].text, "Disk full");
    EXPECT_EQ(messages.shown[0].title, "Save Lesson Error");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_EQ(messages.beeps.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(drives.DriveC() / "DATA" / "LESST24.7"));
    EXPECT_EQ(TempDrives::ReadFile(drives.DriveC() / "DATA" / "RESUMET2.DAT"), before);

    s.DataDirectory = "C:\\GONE";
    tolmera::SaveLessonFile(s);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "Save Lesson Error");
    EXPECT_FALSE(messages.shown[1].text.empty());
}

TEST(LessonFiles, NoDataDirectoryMeansNoFiles) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LessonFourSeven(drives);
    s.DataDirectory.clear();
    tolmera::SaveLessonFile(s);
    tolmera::WriteResumeFile(s);
    tolmera::LoadSavedLesson(s);
    // Set just before the read, so that any value taken from a file would show.
    s.ResumeProblem = 6;
    tolmera::ReadResumeFile(s);
    // Both starting values are tried because the result comes back through a reference: without a
    // data directory the caller's value has to stay untouched, whichever it is.
    for (bool initial : {false, true}) {
        bool missing = initial;
        tolmera::FileMissing(s, "LESST24.7", missing);
        EXPECT_EQ(missing, initial);
    }
    EXPECT_EQ(s.CurrentProblem, 3);
    EXPECT_EQ(s.ResumeProblem, 6);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.beeps.empty());
    EXPECT_TRUE(std::filesystem::is_empty(drives.DriveC() / "DATA"));
}

// An empty file counts as present, and a directory that bears the name counts as missing. A data
// directory that does not exist also gives missing, without a message.
TEST(LessonFiles, FileMissing) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LessonFourSeven(drives);
    TempDrives::WriteFile(drives.DriveC() / "DATA" / "LESST24.7", "");
    std::filesystem::create_directories(drives.DriveC() / "DATA" / "LESST24.8");
    struct Case {
        const char* name;
        bool missing;
    };
    for (const Case& c :
         {Case{"LESST24.7", false}, Case{"LESST24.9", true}, Case{"LESST24.8", true}}) {
        bool missing = false;
        tolmera::FileMissing(s, c.name, missing);
        EXPECT_EQ(missing, c.missing) << c.name;
    }
    s.DataDirectory = "C:\\GONE";
    bool missing = false;
    tolmera::FileMissing(s, "LESST24.7", missing);
    EXPECT_TRUE(missing);
    EXPECT_TRUE(messages.shown.empty());
}

// Fields are stored one by one as they are read, so a failure keeps those before it and leaves the
// rest alone. With " 5  6  99999  8  0" chapter and section become 5 and 6, the third number
// overflows, and problem and scan line stay 3 and 4.
TEST(LessonFiles, ReadResumeFileFailsSilently) {
    struct Case {
        const char* bytes; // nullptr: no file
        int chapter, section, problem, scanLine;
    };
    const Case cases[] = {
        {nullptr, 1, 2, 3, 4},
        {" 5  6 \r\n", 5, 6, 3, 4},               // too few fields
        {" 5  6  99999  8  0 \r\n", 5, 6, 3, 4},  // overflow in the third
        {" 5  6  7  8  0 \r\nA\r\n", 5, 6, 7, 8}, // answers missing
    };
    for (const Case& c : cases) {
        TempDrives drives;
        MessageRecorder messages;
        ProgramState s = LessonFourSeven(drives);
        if (c.bytes)
            TempDrives::WriteFile(drives.DriveC() / "DATA" / "RESUMET2.DAT", c.bytes);
        s.ResumeChapter = 1;
        s.ResumeSection = 2;
        s.ResumeProblem = 3;
        s.ResumeScanLine = 4;
        // No case supplies a second answer: the last one holds only "A", so this C has to survive
        // in each of them.
        s.ResumeAnswers[2] = "C";
        tolmera::ReadResumeFile(s);
        SCOPED_TRACE(c.bytes ? c.bytes : "no file");
        EXPECT_EQ(s.ResumeChapter, c.chapter);
        EXPECT_EQ(s.ResumeSection, c.section);
        EXPECT_EQ(s.ResumeProblem, c.problem);
        EXPECT_EQ(s.ResumeScanLine, c.scanLine);
        EXPECT_EQ(s.ResumeAnswers[2], "C");
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_TRUE(messages.beeps.empty());
    }
}
