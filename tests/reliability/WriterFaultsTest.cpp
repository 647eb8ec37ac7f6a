// Every file the tutor writes, failed at each step of the write in turn with each of the
// errors a disc gives: the old file stays byte for byte, the writer says what it should (or
// nothing), and the next write succeeds.

#include "ReliabilityFixtures.h"

#include "platform/FileFaults.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using reliability::Course;
using reliability::Writer;
using testsupport::TempDrives;

namespace {

// Open, write, sync, close and rename: a change to the steps of a safe write shows here.
constexpr int WriteSteps = 5;

void GiveOldContent(Course& course, const Writer& writer) {
    course.state.StudentName = "Ann Smith";
    course.state.StudentAnswers[1] = "B";
    course.state.CurrentProblem = 2;
    course.state.ScanLine = 9;
    writer.write(course.state);
}

} // namespace

TEST(WriterFaults, EveryWriterThroughAFaultCountsFiveSteps) {
    for (const Writer& writer : reliability::Writers()) {
        SCOPED_TRACE(writer.name);
        Course course;
        platform::SetFaultPlan({});
        writer.write(course.state);
        EXPECT_EQ(platform::FileOperationsSeen(), WriteSteps);
        EXPECT_TRUE(std::filesystem::exists(course.DataFile(writer.file)));
    }
}

TEST(WriterFaults, EachFailedStepKeepsTheOldFileAndTheProgramGoesOn) {
    const int errors[] = {platform::ErrDiskFull, platform::ErrPermissionDenied,
                          platform::ErrDeviceUnavailable};
    for (const Writer& writer : reliability::Writers()) {
        for (int step = 1; step <= WriteSteps; ++step) {
            for (int error : errors) {
                SCOPED_TRACE(std::string(writer.name) + ", step " + std::to_string(step) +
                             ", error " + std::to_string(error));
                Course course;
                GiveOldContent(course, writer);
                const std::string old = TempDrives::ReadFile(course.DataFile(writer.file));
                ASSERT_FALSE(old.empty());

                writer.change(course.state);
                const tolmera::ProgramState changed = course.state;
                platform::SetFaultPlan({step, error});
                writer.write(course.state);
                platform::ClearFaultPlan();

                EXPECT_EQ(TempDrives::ReadFile(course.DataFile(writer.file)), old);
                EXPECT_EQ(writer.value(course.state), writer.value(changed));
                EXPECT_EQ(course.DataNames(), std::vector<std::string>{writer.file});
                if (*writer.failureTitle) {
                    ASSERT_EQ(course.messages.shown.size(), 1u);
                    EXPECT_EQ(course.messages.shown[0].title, writer.failureTitle);
                    EXPECT_EQ(course.messages.shown[0].text, platform::ErrorText(error));
                    EXPECT_EQ(course.messages.shown[0].style, 48);
                    EXPECT_EQ(course.messages.beeps.size(), 1u);
                } else {
                    EXPECT_TRUE(course.messages.shown.empty());
                    EXPECT_TRUE(course.messages.beeps.empty());
                }

                // What is in memory is still the changed value, and writing it again works.
                writer.write(course.state);
                tolmera::ProgramState readBack;
                readBack.CurrentChapter = 1;
                readBack.CurrentSection = 1;
                readBack.DataDirectory = course.state.DataDirectory;
                writer.read(readBack);
                EXPECT_EQ(writer.value(readBack), writer.value(changed));
                EXPECT_EQ(course.DataNames(), std::vector<std::string>{writer.file});
            }
        }
    }
}
