/*
 * Prints a course's problem listing through Qt into a PDF and reads it back as text, or asks which
 * target a job would get. A PrintTo object settles the destination and a MessageRecorder catches
 * the message boxes, so both are set up before PrintListing runs. The tests cover a writable path,
 * a path that cannot be opened, the dated fallback file and the bare choice of a target. The text
 * helpers make the checks independent of word spacing and of the clock.
 */
#include "PrintFixtures.h"
#include "Recorders.h"
#include "dialogs/PrintListing.h"
#include "platform/qt/Printer.h"
#include "shared/Version.h"

#include <QPrinterInfo>
#include <cctype>
#include <gtest/gtest.h>

using namespace tolmera;
using dialogsprint::CommandOutput;
using dialogsprint::PdfText;
using dialogsprint::PrintCourse;
using dialogsprint::PrintTo;
namespace fs = std::filesystem;

namespace {

// The text with each run of blanks made one blank: pdftotext spaces words by their place.
std::string Squeezed(const std::string& text) {
    // Only spaces are merged. Line ends stay, so a search may still end in "\n", and a leading run
    // is kept as one blank.
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

// True when some part of the text has the pattern's shape: '9' stands for any digit.
bool HasShape(const std::string& text, const std::string& pattern) {
    // The sum on the left avoids an unsigned subtraction that would wrap for a text shorter than
    // the pattern; such a text gives false.
    for (size_t at = 0; at + pattern.size() <= text.size(); ++at) {
        bool same = true;
        for (size_t i = 0; same && i < pattern.size(); ++i)
            same = pattern[i] == '9' ? std::isdigit(static_cast<unsigned char>(text[at + i]))
                                     : pattern[i] == text[at + i];
        if (same)
            return true;
    }
    return false;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character on, so overlapping finds count: 68 underscores hold a run
    // of 67 twice. A rule longer than 67 would therefore raise the count.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(QtPrinter, PrintsTheListingIntoAPdfThatReadsBack) {
    PrintCourse course;
    fs::path pdf = course.drives.Root() / "listing.pdf";
    PrintTo to(pdf);
    testsupport::MessageRecorder messages;

    PrintListing(course.state, false);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.beeps.empty());
    ASSERT_TRUE(fs::exists(pdf));
    std::string text = PdfText(pdf);
    std::string words = Squeezed(text);
    EXPECT_NE(words.find(std::string("TOLMERA 2 v ") + tolmera::VersionText + " Problem Listing"),
              std::string::npos);
    EXPECT_NE(text.find("NAME: Smith, Ann"), std::string::npos);
    EXPECT_NE(text.find("SECTION: Subject and verb"), std::string::npos);
    EXPECT_TRUE(HasShape(words, "DATE:99-99-9999 TIME:99:99:99"));
    // The style codes switch fonts and print nothing.
    EXPECT_NE(text.find("PROBLEM 1. The dogs bark."), std::string::npos);
    EXPECT_NE(text.find("PROBLEM 36. The dogs bark."), std::string::npos);
    EXPECT_EQ(Count(text, "YOUR ANSWER:... A"), 1);
    EXPECT_EQ(Count(text, "YOUR ANSWER:... B"), 1);
    // One A, one B and 34 without an answer make up the 36 problems.
    EXPECT_EQ(Count(text, "YOUR ANSWER:... None"), 34);
    EXPECT_EQ(Count(text, "CORRECT ANSWER: A"), 36);
    EXPECT_EQ(Count(text, std::string(67, '_')), 36) << "the rule is never wrapped";
    EXPECT_NE(words.find("TOTAL CORRECT ANSWERS = 1\n"), std::string::npos);
    // One right of 36 is 2.77 percent, cut to 2. Rounding would give 3, and dividing by the two
    // answered problems would give 50.
    EXPECT_NE(words.find("PERCENTAGE CORRECT ...= 2 %"), std::string::npos);

    // Some 260 lines of 12 points fill several pages; every page ends before the bottom
    // margin, so nothing is lost between them.
    std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
    size_t pages = Squeezed(info).find("Pages: ");
    ASSERT_NE(pages, std::string::npos) << info;
    // "Pages: " is seven characters long, so the number starts at pages + 7, and stoi stops at the
    // first character that is not a digit.
    EXPECT_GE(std::stoi(Squeezed(info).substr(pages + 7)), 4);
    size_t total = text.find("TOTAL CORRECT");
    // pdftotext ends each page with a form feed, so more than two of them before the totals put
    // these on the fourth page or later.
    EXPECT_GT(Count(text.substr(0, total), "\f"), 2) << "the totals come after page breaks";
}

TEST(QtPrinter, AFileThatCannotBeWrittenGivesOneMessageAndNothingElse) {
    PrintCourse course;
    // The parent folder is not created, so the PDF cannot be opened for writing.
    fs::path pdf = course.drives.Root() / "no such folder" / "listing.pdf";
    PrintTo to(pdf);
    testsupport::MessageRecorder messages;
    ProgramState before = course.state;

    PrintListing(course.state, false);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Print Error");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_NE(messages.shown[0].text.find("No such file or directory"), std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.beeps.size(), 1u);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(course.state.StudentAnswers, before.StudentAnswers);
    EXPECT_EQ(course.state.StudentName, before.StudentName);
}

TEST(QtPrinter, WithoutAPrinterTheJobGoesToADatedFileInTheDataDirectory) {
    // The fallback file is used only when there is no printer, so on a machine that has one this
    // test could not reach it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed on this machine";
    PrintCourse course;
    PrintTo to(std::nullopt);
    testsupport::MessageRecorder messages;

    PrintListing(course.state, true);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].style, 64);
    const std::string intro = "No printer is installed. The listing was saved as ";
    // rfind held to position 0 asks whether the text starts with the intro. It has to pass before
    // the path is cut out behind the intro.
    ASSERT_EQ(messages.shown[0].text.rfind(intro, 0), 0u) << messages.shown[0].text;
    fs::path pdf = messages.shown[0].text.substr(intro.size());
    EXPECT_EQ(pdf.parent_path(), course.drives.Data());
    // HasShape accepts a match anywhere in the name, so the equal length is needed to show that
    // nothing stands before or after it.
    EXPECT_EQ(pdf.filename().string().size(), std::string("listing-2026-03-07-140509.pdf").size());
    EXPECT_TRUE(HasShape(pdf.filename().string(), "listing-9999-99-99-999999.pdf"));
    std::string text = PdfText(pdf);
    EXPECT_NE(text.find("YOUR ANSWER:... A"), std::string::npos);
    // With true as the second argument the listing has no totals; the first test passes false and
    // finds them.
    EXPECT_EQ(text.find("TOTAL CORRECT"), std::string::npos);

    // A second job in the same second does not overwrite the first.
    QDateTime moment(QDate(2026, 3, 7), QTime(14, 5, 9));
    platform::PrintTarget first = platform::ChoosePrintTarget("C:\\TOLMERA", moment);
    EXPECT_EQ(first.pdfFile, (course.drives.Data() / "listing-2026-03-07-140509.pdf").string());
    EXPECT_TRUE(first.fallbackFile);
    // Writing the file takes its name, so the same moment must now give the name ending in -2.
    testsupport::TempDrives::WriteFile(first.pdfFile, "%PDF");
    EXPECT_EQ(platform::ChoosePrintTarget("C:\\TOLMERA", moment).pdfFile,
              (course.drives.Data() / "listing-2026-03-07-140509-2.pdf").string());
}

TEST(QtPrinter, TheSettingNamesTheFileWithoutAnInformationBox) {
    PrintCourse course;
    // The path need not exist, because the target is only chosen and nothing is printed.
    PrintTo to(fs::path("/some/where/out.pdf"));
    platform::PrintTarget target = platform::ChoosePrintTarget("C:\\TOLMERA");
    EXPECT_EQ(target.pdfFile, "/some/where/out.pdf");
    EXPECT_TRUE(target.printerName.empty());
    EXPECT_FALSE(target.fallbackFile);
}

} // namespace
