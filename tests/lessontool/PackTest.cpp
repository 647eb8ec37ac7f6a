// pack and unpack: the lesson file's bytes, and the round trip between the two forms.
#include "CourseFiles.h"
#include "LessonSource.h"
#include "TempDrives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using lessontool::Pack;
using lessontool::Unpack;

namespace {

// Checks the conversion between a lesson's UTF-8 source text and its packed bytes, one direction
// at a time and then as a round trip. Pack returns the bytes together with a list of errors, and
// in the refusal cases the bytes stay empty. Unpack takes packed bytes back to UTF-8 text with
// plain line feeds. The last test leaves the conversion and covers the write to disk, judged by
// the returned flag and by what the directory then holds.
TEST(Pack, WritesCountLineCrLfAndTokensForTheFirstUpperCaseKeywordOfALine) {
    auto packed = Pack("PROBLEM 1.  PROBLEM twice\n"
                       "problem and Problem stay\n"
                       "WORKED  the ANSWER is C\n"
                       "ANSWER C, ANSWER again\n");
    ASSERT_TRUE(packed.errors.empty());
    // In the third line ANSWER becomes 0x80 although WORKED stands before it, so position alone
    // does not choose the keyword. Each line here gets one token, and a second PROBLEM or ANSWER
    // stays as text.
    EXPECT_EQ(packed.bytes, "4\r\n"
                            "\x7F 1.  PROBLEM twice\r\n"
                            "problem and Problem stay\r\n"
                            "WORKED  the \x80 is C\r\n"
                            "\x80 C, ANSWER again\r\n");
}

TEST(Pack, CountsEveryLineOfSourcesWithAnyLineEnd) {
    // CR LF counts as one line end, the blank line counts, and so does the last line without an
    // end: a, b, blank and c make 4.
    EXPECT_EQ(Pack("a\r\nb\n\nc").bytes, "4\r\na\r\nb\r\n\r\nc\r\n");
    EXPECT_EQ(Pack("").bytes, "0\r\n");
}

TEST(Pack, EncodesWindows1252) {
    // The literal is split before "bold" because b is a hex digit and would otherwise be read as
    // part of the \xB6 escape.
    auto packed = Pack("#caf\xC3\xA9 \xC2\xB6"
                       "bold\xC2\xBB \xE2\x80\x94 \xC2\xB7x\n");
    ASSERT_TRUE(packed.errors.empty());
    EXPECT_EQ(packed.bytes, "1\r\n#caf\xE9 \xB6"
                            "bold\xBB \x97 \xB7x\r\n");
}

TEST(Pack, RefusesCharactersWithoutAByteAndThoseThatAreTokens) {
    struct Case {
        const char* line;
        int column;
        const char* message;
    } cases[] = {
        {"an arrow \xE2\x86\x92 here", 10, "has no Windows-1252 byte"},
        {"wait\xE2\x80\xA6", 5, "byte 133"},  // the ellipsis is the SECTION token
        {"12 \xE2\x82\xAC", 4, "byte 128"},   // the euro sign is the ANSWER token
        {"\xE2\x80\x9Equote", 1, "byte 132"}, // low double quote: INSTRUCTIONS
        {"bad \xFF byte", 5, "not valid UTF-8"},
        {"cut \xC3"
         "A short",
         5, "not valid UTF-8"}, // a lead byte without its follower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto packed = Pack(std::string("ok\n") + c.line + "\n");
        ASSERT_EQ(packed.errors.size(), 1u);
        EXPECT_EQ(packed.errors[0].line, 2);
        EXPECT_EQ(packed.errors[0].column, c.column);
        EXPECT_NE(packed.errors[0].message.find(c.message), std::string::npos)
            << packed.errors[0].message;
        // One refused character discards the whole result, including the line that packed without
        // fault.
        EXPECT_TRUE(packed.bytes.empty());
    }
}

TEST(Unpack, ExpandsEveryTokenAndDropsTheCountLine) {
    std::string file = "3\r\n\x7F 1.\x89x\x88y\r\n\x81\x82\x83\x84\x85\x86\x87\r\n"
                       "\x80\x8A\x8B"
                       "B \xE9\r\n";
    EXPECT_EQ(Unpack(file), "PROBLEM 1.     x       y\n"
                            "WORKEDDETAILEXAMPLEINSTRUCTIONSSECTIONNonethese\n"
                            "ANSWER     B \xC3\xA9\n");
}

TEST(PackUnpack, IsTheIdentityOnSources) {
    std::vector<std::string> sources = {
        "SECTION 1: Nouns\nINSTRUCTIONS Choose.\nPROBLEM 1.  Caf\xC3\xA9?\n"
        "#\xC2\xB6"
        "Bold\xC2\xBB and \xC2\xB8under\xC2\xBB\nWORKED  Yes.\nANSWER A\n",
    };
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(LESSON_SOURCES_DIR))
        sources.push_back(testsupport::TempDrives::ReadFile(entry.path()));
    // Without this check an empty source directory would let the test pass on the built-in sample
    // alone.
    ASSERT_GT(sources.size(), 1u);
    for (const std::string& source : sources) {
        auto packed = Pack(source);
        ASSERT_TRUE(packed.errors.empty()) << packed.errors[0].message;
        EXPECT_EQ(Unpack(packed.bytes), source);
        EXPECT_EQ(Pack(Unpack(packed.bytes)).bytes, packed.bytes);
    }
}

// The tool's output replaces the old file whole, bare names in the working directory
// included, and a write that cannot be done leaves the old file and nothing beside it.
TEST(PackUnpack, OutputReplacesTheOldFileWholeOrNotAtAll) {
    testsupport::TempDrives drives;
    const fs::path dir = drives.Root() / "out";
    testsupport::TempDrives::WriteFile(dir / "LESS1.1", "old");
    ASSERT_TRUE(lessontool::WriteFileBytes(dir / "LESS1.1", "1\r\nnew\r\n"));
    EXPECT_EQ(testsupport::TempDrives::ReadFile(dir / "LESS1.1"), "1\r\nnew\r\n");

    fs::current_path(dir);
    ASSERT_TRUE(lessontool::WriteFileBytes("LESS1.2", "x"));
    EXPECT_EQ(testsupport::TempDrives::ReadFile(dir / "LESS1.2"), "x");

    // A directory already holding the target name makes the write fail, as does a parent directory
    // that does not exist.
    fs::create_directory(dir / "LESS1.3");
    EXPECT_FALSE(lessontool::WriteFileBytes(dir / "LESS1.3", "x"));
    EXPECT_FALSE(lessontool::WriteFileBytes(dir / "missing" / "LESS1.4", "x"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LESS1.1", "LESS1.2", "LESS1.3"}));
}

} // namespace
