// check: each fault on a small lesson that has exactly that fault, the catalogues and the
// course directory, and the command's exit status.
#include "CheckCommand.h"
#include "LessonCheck.h"
#include "LessonSource.h"
#include "TempDrives.h"
#include "ViewImages.h"
#include "shared/LessonText.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using lessontool::Findings;

namespace {

// A clean lesson; file line = source line + 1.
const std::string Clean = "SECTION 1: Nouns\n"                                        // 1
                          "INSTRUCTIONS Choose the word that answers the question.\n" // 2
                          "EXAMPLES: A proper noun names one particular place.\n"     // 3
                          "#The \xC2\xB6"
                          "city\xC2\xBB is busy; \xC2\xB7Paris\xC2\xBB is busy.\n"
                          "DETAILS  A noun names a person, place, thing or idea.\n" // 5
                          "PROBLEM 1.  Which word is a proper noun?\n"              // 6
                          "The team visited Denver in May.\n"                       // 7
                          "A) team    B) visited    C) Denver    D) May\n"          // 8
                          "WORKED  Denver names one particular city.\n"             // 9
                          "ANSWER C\n"                                              // 10
                          "PROBLEM 2.  Which word is a common noun?\n"              // 11
                          "#Aunt Rosa parked her \xC2\xB8"
                          "car\xC2\xBB near the station.\n"
                          "A) car    B) Rosa    C) her    D) near\n" // 13
                          "WORKED  \"Car\" names any car.\n"         // 14
                          "ANSWER A\n";                              // 15

// Changes the first match only. A missing match is recorded as a failure and the text comes back
// unchanged, so a case whose search text no longer occurs in the lesson shows up instead of
// quietly testing the wrong input.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty: an empty one matches everywhere
// and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every line ends in a bare LF, including the last; a count of 0 gives an empty text. For lesson
// sources that is the form Clean has, but written straight into a catalogue it is a line-end fault
// of its own.
std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

// A lesson of n one-line problems after the clean lesson's first five lines; problem k's
// PROBLEM line is file line 7 + 4 (k - 1).
std::string ManyProblems(int n) {
    std::string text = Clean.substr(0, Clean.find("PROBLEM 1."));
    // Each problem takes four lines, hence the step of 4 in the line numbers: problem 31 begins at
    // 7 + 4 * 30 = 127 and problem 37 at 7 + 4 * 36 = 151, the lines that the two cases with too
    // many problems expect.
    for (int k = 1; k <= n; ++k)
        text += "PROBLEM " + std::to_string(k) +
                ".  Which?\nA) a  B) b  C) c  D) d\nWORKED  Because.\nANSWER A\n";
    return text;
}

// Packing errors are recorded as a failure but do not stop the caller, which still gets whatever
// bytes were made. It therefore suits only sources that pack without errors, even where the lesson
// itself is meant to be faulty.
std::string Packed(const std::string& source) {
    auto packed = lessontool::Pack(source);
    EXPECT_TRUE(packed.errors.empty());
    return packed.bytes;
}

// Only part of the message is compared, so that a case can leave out what depends on the fonts.
// The cases with lines too wide give the area's room, such as 592, but not the measured width of
// the line.
struct Expected {
    int line;
    std::string message; // a part of it
};

// The findings must match in number and in order, so an additional finding fails a case just as a
// missing one does. An empty expected list therefore means that nothing at all may be reported.
void ExpectFindings(const Findings& found, const std::vector<Expected>& expected) {
    std::string all;
    // The full list is put together first, so that each failed comparison below can show
    // everything that was found.
    for (const auto& f : found)
        all += std::to_string(f.line) + ": " + f.message + "\n";
    // A fatal check, because the loop below indexes the findings by the expected count. It leaves
    // only this helper, not the test that called it, so a table of cases carries on with the next
    // one.
    ASSERT_EQ(found.size(), expected.size()) << all;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].line, expected[i].line) << all;
        EXPECT_NE(found[i].message.find(expected[i].message), std::string::npos) << all;
    }
}

class CheckLesson : public ::testing::Test {
  protected:
    Findings Check(const std::string& bytes) {
        return lessontool::CheckLessonFile(bytes, place).findings;
    }
    // Declared before the loading place, so it is built first and destroyed last. GoogleTest makes
    // a new fixture for each test, but all cases within one test share this pair.
    testsupport::TempDrives drives;
    lessontool::LoadingPlace place;
};

// Covers the near misses of faults tested below: graph lines that do end their blocks and do have
// an X, and an accented letter in a line without the "#" mark, where it is allowed.
TEST_F(CheckLesson, CleanLessonsHaveNoFindings) {
    // Inserting before the next block's keyword makes each graph line the last of its own block:
    // GEXAMPLE ends the examples and GDETAILS ends the details. Anywhere else in the block it
    // would be a finding.
    const std::string graphs = Replace(Replace(Clean, "DETAILS", "GEXAMPLE y > 2X + 1\nDETAILS"),
                                       "PROBLEM 1.", "GDETAILS y <= -0.5X + 3\nPROBLEM 1.");
    for (const std::string& source :
         {Clean, graphs, Replace(Clean, "in May.", "in May, with Jos\xC3\xA9.")}) {
        SCOPED_TRACE(source);
        auto report = lessontool::CheckLessonFile(Packed(source), place);
        ExpectFindings(report.findings, {});
        EXPECT_EQ(report.problems, 2);
    }
}

// Lessons are spoiled in two ways. Faults in the source text are put in before packing; faults in
// the count line, the line ends or the keyword tokens are put into the packed bytes, since packing
// writes those itself.
TEST_F(CheckLesson, ReportsEachFaultAtItsLine) {
    const std::string bytes = Packed(Clean);
    // An edit must leave exactly the faults listed. Where a line is moved, the insert position is
    // looked up in Clean but used on a text already shortened; that holds because the removed line
    // lies behind the position.
    struct Case {
        const char* fault;
        std::string lesson; // the lesson file
        std::vector<Expected> expected;
    } cases[] = {
        {"count line says more than the file holds",
         Replace(bytes, "15\r\n", "17\r\n"),
         {{1, "the count line says 17 lines but only 15 follow: the tutor shows no problem"}}},
        {"lines past the announced count",
         bytes + "extra\r\n",
         {{17, "past the 15 lines the count line announces: never read"}}},
        {"count line not a plain number",
         Replace(bytes, "15\r\n", "15 lines\r\n"),
         {{1, "the count line \"15 lines\" is not a plain number"}}},
        {"LF line ends",
         ReplaceAll(bytes, "\r\n", "\n"),
         {{1, "the line does not end with CR LF (nor do 15 more)"}}},
        {"an ANSWER in letters",
         Replace(bytes, "\x80 A", "ANSWER A"),
         {{12, "2 PROBLEM tokens but 1 ANSWER tokens"}, {16, "ANSWER is spelled in letters"}}},
        {"a PROBLEM in letters",
         Replace(bytes, "\x7F 2.", "PROBLEM 2."),
         {{12, "PROBLEM is spelled in letters"}, {16, "2 ANSWER tokens but 1 PROBLEM tokens"}}},
        {"a key that is not A to D",
         Packed(Replace(Clean, "ANSWER C", "ANSWER E")),
         {{11, "the key \"E\" is not A to D"}}},
        {"an answer without a key",
         Packed(Replace(Clean, "ANSWER C", "ANSWER")),
         {{11, "the ANSWER line has no key"}}},
        {"a problem without its worked solution",
         Packed(Replace(Clean, "WORKED  \"Car\" names any car.\n", "")),
         {{15, "no WORKED block before this ANSWER"}}},
        {"blocks out of order",
         Packed(Replace(Clean, "WORKED  \"Car\" names any car.\n", "")
                    .insert(Clean.find("PROBLEM 2."), "WORKED  \"Car\" names any car.\n")),
         {{12, "a group begins at WORKED: it has no PROBLEM before it"},
          {13, "PROBLEM line inside the worked solution block, which runs until the next "
               "line with ANSWER"}}},
        {"a lesson that ends inside a block",
         Packed(Clean.substr(0, Clean.size() - std::string("ANSWER A\n").size())),
         {{12, "2 PROBLEM tokens but 1 ANSWER tokens"},
          {15, "the worked solution block never ends: no line with ANSWER follows"}}},
        {"a block repeated",
         Packed(Replace(Clean, "DETAILS", "EXAMPLES: Another.\nDETAILS")),
         {{6, "a second EXAMPLE line inside the examples block"}}},
        {"two keywords in a line",
         Packed(Replace(Clean, "Which word is a common", "Which DETAIL is a common")),
         {{12, "line holds both DETAIL and PROBLEM"}}},
        {"text outside any block",
         Packed(Replace(Clean, "ANSWER C\n", "ANSWER C\nA note.\n")),
         {{12, "text outside any block is never shown"}}},
        {"an instruction line that does not begin with its keyword",
         Packed(Replace(Clean, "INSTRUCTIONS Choose", "  INSTRUCTIONS Choose")),
         {{3, "the line does not begin with INSTRUCTIONS and one blank"}}},
        {"a lesson without problems",
         Packed(Clean.substr(0, Clean.find("PROBLEM 1."))),
         {{1, "the lesson has no problem"},
          {6, "the details block never ends: no line with PROBLEM follows"}}},
        {"three instruction lines",
         Packed(Replace(Clean, "EXAMPLES:", "Line two.\nLine three.\nEXAMPLES:")),
         {{5, "the instructions block has 3 lines; the tutor keeps only 2"}}},
        {"eight example lines",
         Packed(Replace(Clean, "DETAILS", Lines(6, "More.") + "DETAILS")),
         {{11, "the examples block has 8 lines; only 7 are shown"}}},
        {"ten example lines",
         Packed(Replace(Clean, "DETAILS", Lines(8, "More.") + "DETAILS")),
         {{11, "the examples block has 10 lines; only 7 are shown and 9 kept"}}},
        {"46 detail lines",
         Packed(Replace(Clean, "PROBLEM 1.", Lines(45, "More.") + "PROBLEM 1.")),
         {{51, "the details block has 46 lines; the tutor keeps only 45"}}},
        {"eight problem lines",
         Packed(Replace(Clean, "A) team", Lines(6, "More.") + "A) team")),
         {{14, "the problem block has 9 lines; only 7 are shown"}}},
        {"26 worked lines",
         Packed(Replace(Clean, "ANSWER C", Lines(25, "More.") + "ANSWER C")),
         {{35, "the worked solution block has 26 lines; the tutor keeps only 25"}}},
        {"a graphic line that is not its block's last",
         Packed(Replace(Clean, "#The", "GEXAMPLE y > 2X + 1\n#The")),
         {{5, "GEXAMPLE is not the last line of the examples block"}}},
        {"a graph without X",
         Packed(Replace(Clean, "DETAILS", "GEXAMPLE y > 2\nDETAILS")),
         {{6, "the graph's equation has no X"}}},
        {"a graphic line not in column 1",
         Packed(Replace(Clean, "PROBLEM 1.", " GDETAILS y = X\nPROBLEM 1.")),
         {{7, "GDETAILS does not begin the line"}}},
        {"style codes in an unmarked line",
         Packed(Replace(Clean, "A noun names", "A \xC2\xB6noun\xC2\xBB names")),
         {{6, "style code \"\xC2\xB6\" (byte 182), \"\xC2\xBB\" (byte 187) in a line that does "
              "not start with \"#\""}}},
        {"a marked line without a style code",
         Packed(Replace(Clean, "A) car", "#A) car")),
         {{14, "the line is marked with \"#\" but holds no style code"}}},
        {"an em dash in a marked line",
         Packed(Replace(Clean, "busy; ", "busy \xE2\x80\x94 ")),
         {{5, "\"\xE2\x80\x94\" (byte 151) in a marked line: shown as a blank"}}},
        {"an accented letter in a marked line",
         Packed(Replace(Clean, "the station.", "the caf\xC3\xA9.")),
         {{13, "\"\xC3\xA9\" (byte 233) in a marked line"}}},
        {"a control character",
         Packed(Replace(Clean, "in May.", "in\tMay.")),
         {{8, "control character \"\t\" (byte 9)"}}},
        {"a token byte left over",
         Replace(bytes, "Denver names", "Denver \x81\x81names"),
         {{10, "token byte \"\xC2\x81\" (byte 129) left in the line"}}},
        {"a problem line too wide",
         Packed(Replace(Clean, "in May.",
                        "in May with all of their friends, all of their family and all of "
                        "the neighbours from their old street.")),
         {{8, "pixels wide; the problem area holds 592"}}},
        {"an example line too wide",
         Packed(Replace(Clean, "particular place.",
                        "particular place, and one particular person, and one particular "
                        "thing, and one particular idea.")),
         {{4, "pixels wide; the examples area holds 586 in \"LF\" at 12 points"}}},
        {"a worked solution line too wide",
         Packed(Replace(Clean, "particular city.",
                        "particular city, and no other city of that name lies in the state of "
                        "Colorado.")),
         {{10, "pixels wide; the worked solution area holds 602 in \"LF\" at 12 points"}}},
        {"a details line too wide, shown with two problems",
         Packed(Replace(Clean, "thing or idea.",
                        "thing or idea, and a proper noun names one particular person, place, "
                        "thing or idea.")),
         {{6, "pixels wide; the details area holds 602 in \"LF\" at 12 points"}}},
        {"31 problems",
         Packed(ManyProblems(31)),
         {{127, "problem 31 of 31: the save and resume files keep the answers of 30"}}},
        {"37 problems",
         Packed(ManyProblems(37)),
         {{151, "more than 36 PROBLEM tokens: the tutor does not load the lesson"}}},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message; without it, failures from the shared helper
        // would not tell which lesson they belong to.
        SCOPED_TRACE(c.fault);
        ExpectFindings(Check(c.lesson), c.expected);
    }
}

// A line's printed width as the problem window prints it, and the room it has there.
struct Measured {
    // Both are in pixels and taken from the same starting point, the left edge of the printed
    // line, so they can be compared directly.
    double width, room;
};

// Prints one line into a new problem picture and reads back where it landed. The line is given as
// Windows-1252 bytes, one byte to a character, not as the UTF-8 of the lesson sources. If nothing
// was printed, at(0) throws and the test fails.
Measured ProblemLine(const std::string& line, bool marked) {
    lessontool::ProblemImage image;
    image.Printed().SetCurrentX(10);
    tolmera::PrintLessonLine(image.Printed(), line, marked, 10, 12);
    const lessontool::PrintedLine& printed = image.Printed().Lines().at(0);
    return {printed.right - printed.start, image.Area().Image().width() - printed.start};
}

double Width(const std::string& line, bool marked) {
    return ProblemLine(line, marked).width;
}

TEST_F(CheckLesson, MeasuresMarkedLinesInTheirFaces) {
    const std::string text = "Aunt Rosa parked her car near the station.";
    // The area is 9045 twips wide and the line starts 163.7 twips in; at 15 twips to the pixel
    // that leaves about 592.09 pixels, the 592 named in the finding for a problem line that is too
    // wide.
    EXPECT_NEAR(ProblemLine(text, false).room, (9045 - 163.7) / 15, 1e-9);
    // The style begun by byte 0xB6 must make the same words wider, which shows that marked lines
    // are measured in the styled face and not in the plain one.
    EXPECT_GT(Width("\xB6" + text, true), Width(text, true));
    // Equal widths show two things at once: the codes 0xB8 and 0xBB take no room in a marked line,
    // and the style between them leaves the text's width as it was.
    EXPECT_DOUBLE_EQ(Width("\xB8" + text + "\xBB", true), Width(text, true));
    // A plain line prints style codes as characters; a marked line prints other bytes blank.
    EXPECT_GT(Width(text + "\xBB", false), Width(text, false));
    // The literal is split after the accented letter because "b" is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    EXPECT_DOUBLE_EQ(Width("a\xE9"
                           "b",
                           true),
                     Width("a b", true));
    // Blanks at the end of a line do not count towards its width, so they cannot make a line too
    // wide.
    EXPECT_DOUBLE_EQ(Width(text + "   ", false), Width(text, false));
}

// Fifteen lines fill a worked-solution view in the serif the tutor prefers; in a taller face
// they run below the area. The tool runs with only DejaVu's faces to show it.
TEST(CheckViews, ReportsAViewTallerThanItsArea) {
    testsupport::TempDrives drives;
    const fs::path fonts = drives.Root() / "fonts.conf";
    // The configuration names a single font directory and keeps the font cache in the temporary
    // directory, so neither the machine's other fonts nor its usual cache affects the measured
    // heights.
    testsupport::TempDrives::WriteFile(
        fonts, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                   (drives.Root() / "font-cache").string() + "</cachedir></fontconfig>\n");
    std::string lesson = "INSTRUCTIONS Choose.\nEXAMPLE  One.\nDETAIL  One.\n";
    for (int lines : {15, 14}) {
        lesson += "PROBLEM 1.  Which?\nA) a  B) b  C) c  D) d\nWORKED  Line 1.\n";
        // Starts at 2 because the WORKED line already is the first line of the view.
        for (int i = 2; i <= lines; ++i)
            lesson += "Worked line " + std::to_string(i) + ".\n";
        lesson += "ANSWER A\n";
    }
    const fs::path file = drives.Root() / "tall.txt";
    testsupport::TempDrives::WriteFile(file, lesson);

    // A process of its own lets the font settings take effect before any font is loaded, and
    // leaves the fonts of the other tests in this program alone.
    QProcess tool;
    // Starts from the current environment and changes two entries, so the tool still finds its
    // libraries and paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", QString::fromStdString(fonts.string()));
    // Lets the tool draw without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Has to come before start(), since the process takes its environment when it is launched.
    tool.setProcessEnvironment(environment);
    tool.start(LESSON_TOOL, {"check", QString::fromStdString(file.string())});
    // False if the tool cannot start or runs longer than a minute; the exit code and output would
    // mean nothing then, so the test stops here.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), lessontool::CheckFoundFaults);
    // The whole output is compared, so this also proves that the view of fourteen lines is not
    // reported. The line number is that of the source, which has no count line.
    EXPECT_EQ(tool.readAllStandardOutput().toStdString(),
              file.string() + ":20: the worked solution view of 15 lines is taller than its "
                              "area: this line ends 280 pixels down; the area holds 273\n");
}

TEST_F(CheckLesson, ReportsSourcesByTheirOwnLines) {
    auto report = lessontool::CheckLessonSource(Replace(Clean, "ANSWER C", "ANSWER E"), place);
    ExpectFindings(report.findings, {{10, "the key \"E\" is not A to D"}});
    // "an arrow " is nine characters, so the arrow is at column 10. The text has no lesson blocks
    // either, yet the character that cannot be packed must be the only finding.
    report = lessontool::CheckLessonSource("ok\nan arrow \xE2\x86\x92\n", place);
    ExpectFindings(report.findings, {{2, "column 10: \"\xE2\x86\x92\" has no Windows-1252 byte"}});
}

// A course of eleven one-section chapters, then the faults a course directory can have.
class CheckCourse : public ::testing::Test {
  protected:
    // The members are initialized before this body runs, so the directory's path is ready for
    // Write. Tests begin with a course without faults and then spoil single files.
    CheckCourse() {
        for (int chapter = 1; chapter <= 11; ++chapter) {
            Write("CHAPTER." + std::to_string(chapter), "Section one\r\n");
            Write(LessonName(chapter, 1), Packed(Clean));
        }
    }
    // Valid for chapters 1 to 11. The chapter is one character in a lesson's name, so chapter 11,
    // section 1 is "CHAPTERB.1T", while its catalogue is "CHAPTER.11" with the number written out.
    // The empty first entry lets the chapter number serve as the index.
    static std::string LessonName(int chapter, int section) {
        const char* codes[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"};
        return std::string("CHAPTER") + codes[chapter] + "." + std::to_string(section) + "T";
    }
    // The name is relative to the course directory and may include a subdirectory. Writing to an
    // existing name replaces the file, which is how the tests put faults into the course.
    void Write(const std::string& name, const std::string& bytes) {
        testsupport::TempDrives::WriteFile(dir / name, bytes);
    }
    // Runs the command within the test and returns its exit status. Both streams are emptied
    // first, so after several runs the checks see only the output of the last one.
    int Run(std::vector<std::string> paths) {
        out.str("");
        err.str("");
        return lessontool::RunCheck(paths, out, err);
    }
    testsupport::TempDrives drives;
    // Uses the temporary directory in its initializer, so it must stay declared after it.
    fs::path dir = drives.Root() / "course";
    // Findings go to the first stream, the summary and usage errors to the second.
    std::ostringstream out, err;
};

// A clean course leaves the findings stream empty, and the summary still appears on the error
// stream: 11 lessons of 2 problems each make 22.
TEST_F(CheckCourse, ACleanCourseExitsZero) {
    EXPECT_EQ(Run({dir.string()}), lessontool::CheckClean) << out.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("checked 11 catalogues, 11 lessons, 22 problems"), std::string::npos)
        << err.str();
}

TEST_F(CheckCourse, ReportsCatalogueFaultsAndMissingLessons) {
    // Only the catalogue goes; its lesson file stays, and the missing catalogue is the one finding
    // for chapter 5.
    fs::remove(dir / "CHAPTER.5");
    // Has two faults, bare LF line ends and one line over the limit of 18. The 18 sections without
    // a lesson file are not reported on top of that.
    Write("CHAPTER.3", Lines(19, "Title"));
    Write("CHAPTER.4", "");
    Write("CHAPTER.2", "Section one\r\nSection two\r\n");
    Write("CHAPTER.6", "Section one\n");
    Write(LessonName(7, 1), Packed(Replace(Clean, "ANSWER C", "ANSWER E")));
    EXPECT_EQ(Run({dir.string()}), lessontool::CheckFoundFaults);
    std::string d = dir.string() + "/";
    // An exact comparison, so it also fixes the order: the catalogues by chapter number with their
    // lines ascending, then the lesson, whatever order the files were written in.
    EXPECT_EQ(out.str(),
              d + "CHAPTER.2:2: section 2 has no lesson file CHAPTER2.2T\n" + d +
                  "CHAPTER.3:1: the catalogue's lines do not all end with CR LF\n" + d +
                  "CHAPTER.3:19: the catalogue has 19 lines; the tutor refuses more than 18\n" + d +
                  "CHAPTER.4:1: the catalogue is empty: the tutor shows \"Can't find disk "
                  "information.\"\n" +
                  d +
                  "CHAPTER.5:1: the catalogue of chapter 5 is missing: the tutor cannot open "
                  "the chapter\n" +
                  d + "CHAPTER.6:1: the catalogue's lines do not all end with CR LF\n" + d +
                  "CHAPTER7.1T:11: the key \"E\" is not A to D\n");
}

TEST_F(CheckCourse, ChecksFilesAndSourcesNamedOneByOne) {
    // The lesson's source form in the lessons directory, with a wrong key that the packed
    // CHAPTER1.1T beside the catalogue does not have. Which of the two was read can thus be told
    // from the output.
    Write("lessons/CHAPTER1.1T.txt", Replace(Clean, "ANSWER C", "ANSWER E"));
    // A packed lesson under a name that follows no pattern; it must be accepted without a finding.
    Write("odd name", Packed(Clean));
    // The catalogue has its clean packed lesson beside it and does not turn to the source, so the
    // only finding comes from the source named last, and it appears once.
    EXPECT_EQ(Run({(dir / "CHAPTER.1").string(), (dir / "odd name").string(),
                   (dir / "lessons/CHAPTER1.1T.txt").string()}),
              lessontool::CheckFoundFaults);
    EXPECT_EQ(out.str(),
              (dir / "lessons/CHAPTER1.1T.txt").string() + ":10: the key \"E\" is not A to D\n");
    // A catalogue without its lesson beside it takes the source from lessons/.
    fs::remove(dir / "CHAPTER1.1T");
    EXPECT_EQ(Run({(dir / "CHAPTER.1").string()}), lessontool::CheckFoundFaults);
    EXPECT_EQ(out.str(),
              (dir / "lessons/CHAPTER1.1T.txt").string() + ":10: the key \"E\" is not A to D\n");
}

// Covers no paths at all and a path that does not exist. This status differs from the one for
// faults found, so a caller can tell a mistyped path from a faulty lesson.
TEST_F(CheckCourse, BadUsageExitsTwo) {
    EXPECT_EQ(Run({}), lessontool::CheckBadUsage);
    EXPECT_EQ(Run({(dir / "missing").string()}), lessontool::CheckBadUsage);
    // Reads the message of the second run only, since each run empties the streams.
    EXPECT_NE(err.str().find("no such file or directory"), std::string::npos);
}

} // namespace
