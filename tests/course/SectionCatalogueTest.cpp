/*
 * Checks how the lines of a chapter's catalogue become the section titles in ProgramState, and how
 * chapter entries and panel widths are worked out. LoadChapterSections answers through its ok and
 * count arguments and reports a failure in a message. Tests that expect a failure therefore build
 * a MessageRecorder before the call, to catch that message.
 */
#include "course/SectionCatalogue.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "course/CourseLayout.h"

#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::MessageRecorder;
using testsupport::TempDrives;

namespace {

// Makes a catalogue of n numbered titles, used on both sides of the limit: 18 lines load, 19 do
// not.
std::string Lines(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i)
        bytes += "Lesson " + std::to_string(i) + "\r\n";
    return bytes;
}

} // namespace

TEST(SectionCatalogue, ReadsCleansAndFramesTheTitles) {
    // A count is the number of lines plus the two fixed entries, so 18 lines give 20. Titles are
    // numbered from 1 and the introduction is 1, so the file's first line is title 2.
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        int count;
        std::string secondTitle;
    } cases[] = {
        {"one line", "Only\r\n", true, 3, "Only"},
        {"eighteen", Lines(18), true, 20, "Lesson 1"},
        {"nineteen", Lines(19), false, 0, ""},
        {"empty", "", false, 0, ""},
        {"cleaning", "  #Title \r\n##B\r\n#\r\n\r\n", true, 6, "Title"},
        {"no final line end", "A\r\nB", true, 4, "A"},
        {"lone LF", "A\nB\n", true, 4, "A"},
        {"binary", std::string("\x01\xff\x00z\r\n", 5), true, 3, std::string("\x01\xff\x00z", 4)},
        {"long line", std::string(100000, 'x') + "\r\n", true, 3, std::string(100000, 'x')},
    };
    for (const Case& c : cases) {
        TempDrives drives;
        MessageRecorder messages;
        TempDrives::WriteFile(drives.Course() / "CHAPTER.10", c.bytes);
        ProgramState state;
        // Starts as the opposite of what is expected, so the call has to set it.
        bool ok = !c.ok;
        int16_t count = -1;
        LoadChapterSections(state, 10, ok, count);
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(count, c.count) << c.name;
            EXPECT_EQ(state.SectionTitles[1], "Chapter Introduction (video)");
            EXPECT_EQ(state.SectionTitles[2], c.secondTitle) << c.name;
            // The count is also the index of the last title.
            EXPECT_EQ(state.SectionTitles[count], "Application Problem (video)") << c.name;
            EXPECT_TRUE(messages.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].text, "Can't find disk information. ");
            EXPECT_EQ(messages.shown[0].title, "Loading Sections");
            EXPECT_EQ(messages.shown[0].style, 16);
            EXPECT_EQ(messages.beeps.size(), 1u);
        }
    }
}

TEST(SectionCatalogue, CleaningKeepsOneNumberSignAndEmptyTitles) {
    TempDrives drives;
    // Outer spaces go first, then a single number sign: "  #Title " becomes "Title", "##B" becomes
    // "#B" and "#" becomes empty. Empty lines still take a place, so later sections keep their
    // numbers.
    TempDrives::WriteFile(drives.Course() / "CHAPTER.1", "  #Title \r\n##B\r\n#\r\n\r\n");
    ProgramState state;
    bool ok = false;
    int16_t count = 0;
    LoadChapterSections(state, 1, ok, count);
    ASSERT_TRUE(ok);
    EXPECT_EQ(state.SectionTitles[3], "#B");
    EXPECT_EQ(state.SectionTitles[4], "");
    EXPECT_EQ(state.SectionTitles[5], "");
}

TEST(SectionCatalogue, MissingFileAndTheNameOfChapterTen) {
    TempDrives drives;
    MessageRecorder messages;
    EXPECT_EQ(CatalogueFileName(10), "CHAPTER.10");
    EXPECT_EQ(CatalogueFileName(11), "CHAPTER.11");
    ProgramState state;
    bool ok = true;
    int16_t count = 0;
    // No catalogue was written for chapter 4, and ok starts as true, so the call itself must clear
    // it.
    LoadChapterSections(state, 4, ok, count);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(CourseLayout, ChapterEntriesAndPanelWidths) {
    // Entries are filled up to 37 characters: 9 and 28 spaces here, 22 and 15 for chapter 10.
    EXPECT_EQ(ChapterEntry(1), " 1  Nouns" + std::string(28, ' '));
    EXPECT_EQ(ChapterEntry(10), " 10 Sentence Structure" + std::string(15, ' '));
    EXPECT_EQ(ChapterEntry(11).size(), 37u);
    EXPECT_EQ(SectionPanelWidthsFor(40).panel, 4320);
    EXPECT_EQ(SectionPanelWidthsFor(41).panel, 6620);
    // 60 is the last length of the middle step. The list is 120 narrower than its panel: 6500 in
    // 6620, and 7200 in 7320.
    EXPECT_EQ(SectionPanelWidthsFor(60).list, 6500);
    EXPECT_EQ(SectionPanelWidthsFor(61).panel, 7320);
    EXPECT_EQ(SectionPanelWidthsFor(61).list, 7200);
}
