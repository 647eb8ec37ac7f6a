/*
 * Checks the file and number routines against files on temporary drives: reading fields and lines
 * in sequence, turning numbers into text and back, and replacing a file through SafeWriter. A
 * reader keeps its position, so the checks on one reader depend on their order and each begins
 * where the last one stopped. Failures arrive as RuntimeError exceptions, which ErrorOf turns into
 * numbers to compare.
 */
#include "TempDrives.h"
#include "platform/FileFaults.h"
#include "platform/NumberFormat.h"
#include "platform/RuntimeError.h"
#include "platform/SafeWriter.h"
#include "platform/SequentialReader.h"

#include <gtest/gtest.h>

using platform::RuntimeError;
using platform::SafeWriter;
using platform::SequentialReader;
using testsupport::TempDrives;

namespace {

// Returns 0 when nothing was thrown. Other exception types are not caught, so they fail the test
// instead of passing for a runtime error.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(RuntimeFiles, FieldsAndLinesAsTheRuntimeReadsThem) {
    TempDrives drives;
    // The lines end in different ways: most with both characters, one with a carriage return
    // alone, and the last with nothing.
    TempDrives::WriteFile(drives.Course() / "F.DAT",
                          " 4  7  3  58  0 \r\nB\r\n\r\n  \"Smith, Ann\"  \r\nx, y\rlast");
    SequentialReader in("F.DAT");
    EXPECT_EQ(in.ReadInt16(), 4);
    EXPECT_EQ(in.ReadInt16(), 7);
    EXPECT_EQ(in.ReadInt16(), 3);
    EXPECT_EQ(in.ReadInt16(), 58);
    EXPECT_EQ(in.ReadInt16(), 0);
    // Reading the 0 must also have used up the blank and line end after it, or this field would
    // come back empty.
    EXPECT_EQ(in.ReadText(), "B");
    EXPECT_EQ(in.ReadText(), "");
    // The quotes protect the comma and are removed, along with the blanks outside them. In the
    // next line, without quotes, the comma splits x from y.
    EXPECT_EQ(in.ReadText(), "Smith, Ann");
    EXPECT_EQ(in.ReadText(), "x");
    EXPECT_EQ(in.ReadText(), "y");
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(in.ReadLine(), "last");
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(ErrorOf([&] { in.ReadLine(); }), platform::ErrInputPastEnd);
    EXPECT_EQ(ErrorOf([&] { in.ReadText(); }), platform::ErrInputPastEnd);
}

TEST(RuntimeFiles, NumberFieldsTextOverflowAndRounding) {
    TempDrives drives;
    TempDrives::WriteFile(drives.Course() / "N.DAT", "abc\r\n99999\r\n2.5,-1\n");
    SequentialReader in("N.DAT");
    EXPECT_EQ(in.ReadInt16(), 0); // no digits reads as 0
    // 99999 does not fit into 16 bits. The field is used up even so, and the next read goes on
    // with 2.5.
    EXPECT_EQ(ErrorOf([&] { in.ReadInt16(); }), platform::ErrOverflow);
    EXPECT_EQ(in.ReadInt16(), 2); // rounds to even
    EXPECT_EQ(in.ReadInt16(), -1);
    EXPECT_EQ(ErrorOf([&] { in.ReadInt16(); }), platform::ErrInputPastEnd);
}

TEST(RuntimeFiles, OpenErrors) {
    TempDrives drives;
    EXPECT_EQ(ErrorOf([] { SequentialReader("NOFILE"); }), platform::ErrFileNotFound);
    EXPECT_EQ(ErrorOf([] { SequentialReader("C:\\NODIR\\X"); }), platform::ErrPathNotFound);
    EXPECT_EQ(ErrorOf([] { SequentialReader("Q:\\X"); }), platform::ErrDeviceUnavailable);
}

TEST(RuntimeFiles, NumbersPrintWithSignPlaceAndBlank) {
    // Both functions keep a place for the sign, blank when the number is not negative; only
    // PrintedNumber adds a blank behind.
    EXPECT_EQ(platform::PrintedNumber(-1), "-1 ");
    EXPECT_EQ(platform::PrintedNumber(0), " 0 ");
    EXPECT_EQ(platform::NumberText(12), " 12");
    // Blanks in front are skipped and reading stops at the first character that cannot belong to
    // the number.
    EXPECT_EQ(platform::LeadingNumber("  -3X"), -3);
    EXPECT_EQ(platform::LeadingNumber("X"), 0);
    EXPECT_EQ(platform::LeadingNumber("0.5X - 2"), 0.5);
}

TEST(SafeWriter, WritesExactBytesAndKeepsTheOldFileOnEveryFailedStep) {
    TempDrives drives;
    auto file = drives.DriveC() / "OUT.DAT";
    SafeWriter first("C:\\OUT.DAT");
    first.Number(-1).Line();
    first.Commit();
    EXPECT_EQ(TempDrives::ReadFile(file), "-1 \r\n");

    SafeWriter second("C:\\OUT.DAT");
    second.Number(0).Line("x");
    // The plan makes the step with this number fail. The same writer is used again each time, so a
    // failed Commit must leave both the old file and the pending text intact.
    for (int step = 1; step <= 5; ++step) {
        platform::SetFaultPlan({step, platform::ErrDiskFull});
        EXPECT_EQ(ErrorOf([&] { second.Commit(); }), platform::ErrDiskFull) << "step " << step;
        EXPECT_EQ(TempDrives::ReadFile(file), "-1 \r\n") << "step " << step;
    }
    // The plan stays in force until it is cleared, so this must come before the Commit that is
    // meant to succeed.
    platform::ClearFaultPlan();
    second.Commit();
    EXPECT_EQ(TempDrives::ReadFile(file), " 0 x\r\n");
    // No temporary file is left behind.
    int entries = 0;
    // Searching backwards from position 0 can match only at the start, so this counts the names
    // that begin with ".OUT".
    for (auto& e : std::filesystem::directory_iterator(drives.DriveC()))
        entries += e.path().filename().string().rfind(".OUT", 0) == 0;
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(ErrorOf([] { SafeWriter("C:\\NODIR\\F").Commit(); }), platform::ErrPathNotFound);
}
