// The progress file's lines: what the writer puts down is what the reader gives back, and a
// file that is short or garbled anywhere is refused with the place named.

#include "progress/ProgressFile.h"
#include "ProgressFixtures.h"

#include <gtest/gtest.h>

using namespace tolmera;
using progresstest::Day;

namespace {

// Puts the ending after the last line too, since the reader takes a line without one as cut short.
std::string Bytes(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

} // namespace

// The entries go in out of order and come out by chapter, section and problem as numbers: 1 2 3
// stands before 1 10 2, which sorting as text would reverse. The keys cover the padding to eight
// lower-case hex digits.
TEST(ProgressFile, WrittenLinesReadBackToTheSameBook) {
    ProgressBook book;
    book[{11, 18, 36}] = {0xffffffff, false, 5, Day(40)};
    // Box 0 goes with an empty date, which is written as "-".
    book[{1, 1, 1}] = {0x00000001, true, 0, Date{}};
    book[{1, 2, 3}] = {0x9f3a00c1, false, 1, Day(0)};
    book[{1, 10, 2}] = {0x0a0b0c0d, true, 2, Day(1)};
    std::vector<std::string> lines = ProgressLines(book);
    EXPECT_EQ(lines, (std::vector<std::string>{"TOLMERA2 PROGRESS 1", "1 1 1 00000001 R 0 -",
                                               "1 2 3 9f3a00c1 W 1 2026-03-10",
                                               "1 10 2 0a0b0c0d R 2 2026-03-11",
                                               "11 18 36 ffffffff W 5 2026-04-19"}));
    std::string reason;
    auto crlf = ParseProgress(Bytes(lines), reason);
    ASSERT_TRUE(crlf) << reason;
    EXPECT_EQ(*crlf, book);
    auto lf = ParseProgress(Bytes(lines, "\n"), reason);
    ASSERT_TRUE(lf) << reason;
    EXPECT_EQ(*lf, book);
    // The version line alone is a valid, empty book, while a file of no bytes is refused. The
    // comparison holds only if the parse gave a book at all.
    EXPECT_EQ(ParseProgress(Bytes({"TOLMERA2 PROGRESS 1"}), reason), ProgressBook{});
}

TEST(ProgressFile, ShortOrGarbledFilesAreRefusedWithTheirPlace) {
    const std::string version = "TOLMERA2 PROGRESS 1\r\n";
    const std::string good = "1 2 3 9f3a00c1 W 1 2026-03-10";
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // A last line without its ending is refused even when its text is complete, because nothing
    // shows that more was not meant to follow.
    const std::vector<Case> cases = {
        {"", "the file is empty"},
        {"TOLMERA2 PROGRESS 1", "line 1 is cut short"},
        {version + good, "line 2 is cut short"},
        {"TOLMERA2 PROGRESS 2\r\n", "line 1 is not \"TOLMERA2 PROGRESS 1\""},
        {good + "\r\n", "line 1 is not \"TOLMERA2 PROGRESS 1\""},
        {version + good + "\r\n" + good + "\r\n", "line 3 names a problem a second time"},
    };
    // Each field of an entry spoiled in turn.
    const std::vector<std::string> badEntries = {
        "",
        "1 2 3 9f3a00c1 W 1",
        "1 2 3 9f3a00c1 W 1 2026-03-10 x",
        "1  2 3 9f3a00c1 W 1 2026-03-10",
        "0 2 3 9f3a00c1 W 1 2026-03-10",
        "1 2 37 9f3a00c1 W 1 2026-03-10",
        "-1 2 3 9f3a00c1 W 1 2026-03-10",
        "1 2 3 9F3A00C1 W 1 2026-03-10",
        "1 2 3 9f3a00c W 1 2026-03-10",
        "1 2 3 9f3a00c1 w 1 2026-03-10",
        "1 2 3 9f3a00c1 W 6 2026-03-10",
        "1 2 3 9f3a00c1 W 1 -",
        "1 2 3 9f3a00c1 W 0 2026-03-10",
        "1 2 3 9f3a00c1 W 1 2026-02-30",
        "1 2 3 9f3a00c1 W 1 2026-3-10",
    };
    std::vector<Case> all = cases;
    for (const std::string& entry : badEntries)
        all.push_back({version + good + "\r\n" + entry + "\r\n", "line 3 is not a progress entry"});
    for (const Case& c : all) {
        SCOPED_TRACE(c.bytes);
        std::string reason;
        EXPECT_FALSE(ParseProgress(c.bytes, reason));
        EXPECT_EQ(reason, c.reason);
    }
}
