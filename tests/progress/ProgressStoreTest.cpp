// The progress file in the data directory: read once, written safely, a bad file kept aside
// with one message, and nothing at all without a data directory.

#include "progress/ProgressStore.h"
#include "ProgressFixtures.h"
#include "platform/FileFaults.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tolmera;
using progresstest::Day;
using progresstest::StudentCourse;
using testsupport::TempDrives;

namespace fs = std::filesystem;

namespace {

struct StoreCourse : StudentCourse {
    fs::path File() const { return Data() / "PROGRT2.DAT"; }

    // Sorted because a directory is listed in no fixed order. Comparing the whole list also
    // catches temporary files left behind by a save.
    std::vector<std::string> DataNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Data()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The clock is fixed at Day(0), so nothing here depends on the real date.
    ProgressStore Store() const {
        return ProgressStore(state, [] { return Day(0); });
    }
};

// The exact bytes for the entry {1, 2, 3} with key 0x9f3a00c1 that the tests put in the book:
// missed, box 1, due on Day(0).
const std::string kGoodBytes = "TOLMERA2 PROGRESS 1\r\n"
                               "1 2 3 9f3a00c1 W 1 2026-03-10\r\n";

} // namespace

TEST(ProgressStore, WritesTheBookSafelyAndReadsItBackOnce) {
    StoreCourse course;
    {
        // This store is gone at the end of the block, so the second one can have the entry only
        // from the disc.
        ProgressStore store = course.Store();
        EXPECT_TRUE(store.Book().empty());
        store.Book()[{1, 2, 3}] = {0x9f3a00c1, false, 1, Day(0)};
        store.Save();
    }
    EXPECT_EQ(TempDrives::ReadFile(course.File()), kGoodBytes);
    EXPECT_EQ(course.DataNames(), std::vector<std::string>{"PROGRT2.DAT"});

    ProgressStore store = course.Store();
    // The book must have been read by this call, before the file is replaced below with one that
    // holds no entries.
    EXPECT_EQ(store.Book().size(), 1u);
    // Read once a run: a change on the disc afterwards is not read again.
    TempDrives::WriteFile(course.File(), "TOLMERA2 PROGRESS 1\r\n");
    EXPECT_EQ(store.Book().size(), 1u);
    EXPECT_TRUE(course.messages.shown.empty());
}

TEST(ProgressStore, ABadFileIsKeptAsideTheStudentToldOnceAndANewOneStarted) {
    // An empty file, a version line without its ending, an entry cut inside its date, plain text
    // and raw bytes. The last is given its length because it begins with a zero byte, at which a
    // plain literal would end.
    const std::vector<std::string> bad = {"", "TOLMERA2 PROGRESS 1",
                                          "TOLMERA2 PROGRESS 1\r\n1 2 3 9f3a00c1 W 1 2026-03-1",
                                          "garbage\r\n", std::string("\0\xff\r\n", 4)};
    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes);
        StoreCourse course;
        TempDrives::WriteFile(course.File(), bytes);
        // With B01 taken, the bad file has to go to the next free number, B02, and leave the older
        // one as it was.
        TempDrives::WriteFile(course.Data() / "PROGRT2.B01", "an older bad file");
        ProgressStore store = course.Store();
        EXPECT_TRUE(store.Book().empty());
        store.Book()[{1, 2, 3}] = {0x9f3a00c1, false, 1, Day(0)};
        store.Save();
        // The second save finds a good file in place. It must neither set that one aside as B03
        // nor show the message again.
        store.Save();

        ASSERT_EQ(course.messages.shown.size(), 1u);
        EXPECT_EQ(course.messages.shown[0].text,
                  "Your progress could not be read; it starts afresh.");
        EXPECT_EQ(course.messages.shown[0].title, "Load Progress Error");
        EXPECT_EQ(course.messages.shown[0].style, 48);
        EXPECT_EQ(course.messages.beeps.size(), 1u);
        EXPECT_EQ(TempDrives::ReadFile(course.Data() / "PROGRT2.B01"), "an older bad file");
        EXPECT_EQ(TempDrives::ReadFile(course.Data() / "PROGRT2.B02"), bytes);
        EXPECT_EQ(TempDrives::ReadFile(course.File()), kGoodBytes);
        EXPECT_EQ(course.DataNames(),
                  (std::vector<std::string>{"PROGRT2.B01", "PROGRT2.B02", "PROGRT2.DAT"}));
    }
}

TEST(ProgressStore, ABadFileThatCannotBeKeptAsideIsNeverOverwritten) {
    StoreCourse course;
    TempDrives::WriteFile(course.File(), "garbage\r\n");
    // Takes each of the names B01 to B99, so no place is left to move the bad file to.
    for (int n = 1; n <= 99; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "PROGRT2.B%02d", n);
        TempDrives::WriteFile(course.Data() / name, "taken");
    }
    ProgressStore store = course.Store();
    store.Book()[{1, 2, 3}] = {0x9f3a00c1, false, 1, Day(0)};
    store.Save();
    // The student's only copy stays where it is: the save is given up rather than written over it.
    EXPECT_EQ(TempDrives::ReadFile(course.File()), "garbage\r\n");
    EXPECT_EQ(course.messages.shown.size(), 1u);
}

TEST(ProgressStore, AFailedWriteLeavesTheOldFileAndNothingElseAndTheNextWriteCarriesAll) {
    constexpr int WriteSteps = 5; // open, write, sync, close, rename
    // Five steps with two errors each make ten rounds, each with a course of its own so that no
    // file carries over.
    for (int step = 1; step <= WriteSteps; ++step) {
        for (int error : {platform::ErrDiskFull, platform::ErrPermissionDenied}) {
            SCOPED_TRACE("step " + std::to_string(step) + ", error " + std::to_string(error));
            StoreCourse course;
            TempDrives::WriteFile(course.File(), kGoodBytes);
            ProgressStore store = course.Store();
            // Book() is called before the fault plan is set, so the old file is already read and
            // the failing step falls within Save.
            store.Book()[{4, 1, 2}] = {0x00000002, true, 0, Date{}};
            platform::SetFaultPlan({step, error});
            store.Save();
            // Cleared before the checks and the second save, which need working file operations.
            platform::ClearFaultPlan();
            EXPECT_EQ(TempDrives::ReadFile(course.File()), kGoodBytes);
            EXPECT_EQ(course.DataNames(), std::vector<std::string>{"PROGRT2.DAT"});
            EXPECT_TRUE(course.messages.shown.empty());

            // Nothing is changed in the book between the two saves, so a failed one must leave the
            // entry still waiting to be written.
            store.Save();
            EXPECT_EQ(TempDrives::ReadFile(course.File()), kGoodBytes + "4 1 2 00000002 R 0 -\r\n");
        }
    }
}

TEST(ProgressStore, WithoutADataDirectoryNothingIsReadOrWritten) {
    StoreCourse course;
    TempDrives::WriteFile(course.File(), kGoodBytes);
    // Must come before the store is made, so that it never sees a directory. File() still finds
    // the file for the checks below.
    course.state.DataDirectory.clear();
    ProgressStore store = course.Store();
    EXPECT_TRUE(store.Book().empty());
    store.Book()[{4, 1, 2}] = {0x00000002, true, 0, Date{}};
    platform::SetFaultPlan({});
    store.Save();
    // An unchanged file could also come from a write that was tried and failed, so the operations
    // are counted as well.
    EXPECT_EQ(platform::FileOperationsSeen(), 0);
    EXPECT_EQ(TempDrives::ReadFile(course.File()), kGoodBytes);
    EXPECT_EQ(course.DataNames(), std::vector<std::string>{"PROGRT2.DAT"});
}
