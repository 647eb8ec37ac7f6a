// render: a course, a catalogue and a lesson give their files; faults and bad usage give their
// exit status.
#include "LessonSource.h"
#include "RenderCommand.h"
#include "TempDrives.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

// Runs the render command in-process against a small course built afresh for each test, then
// inspects its exit status, its messages and the files it leaves. The fixture writes catalogues
// and lesson sources under a temporary root, and a test may alter them before calling Run. Run
// keeps the messages of the latest call only, so they must be checked before the next one. The
// output files are then opened for real: images through Qt, the PDF through the external pdfinfo
// program.
const std::string Lesson = "INSTRUCTIONS Choose the word that answers the question.\n"
                           "EXAMPLES: A proper noun names one particular place.\n"
                           "DETAILS  A noun names a person, place, thing or idea.\n"
                           "PROBLEM 1.  Which word is a proper noun?\n"
                           "A) team    B) visited    C) Denver    D) May\n"
                           "WORKED  Denver names one particular city.\n"
                           "ANSWER C\n"
                           "PROBLEM 2.  Which word is a common noun?\n"
                           "A) car    B) Rosa    C) her    D) near\n"
                           "WORKED  \"Car\" names any car.\n"
                           "ANSWER A\n";

// These names end the image file names, as in p01-problem.png. The sample lesson is short enough
// that four images for each problem are all that the totals below allow.
const char* const Views[] = {"problem", "examples", "worked", "details"};

class Render : public ::testing::Test {
  protected:
    Render() {
        for (int chapter = 1; chapter <= 11; ++chapter) {
            // A catalogue of one line stands for one section, so each chapter needs exactly one
            // lesson, the .1T file.
            Write("CHAPTER." + std::to_string(chapter), "Section one\r\n");
            Write("lessons/" + LessonName(chapter) + ".txt", Lesson);
        }
    }
    static std::string LessonName(int chapter) {
        // Index 0 is a filler because chapters start at 1. Chapters 10 and 11 become A and B, so
        // the catalogue CHAPTER.10 goes with the lesson CHAPTERA.1T.
        const char* codes[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"};
        return std::string("CHAPTER") + codes[chapter] + ".1T";
    }
    void Write(const std::string& name, const std::string& bytes) {
        testsupport::TempDrives::WriteFile(course / name, bytes);
    }
    int Run(std::vector<std::string> args) {
        err.str("");
        return lessontool::RunRender(args, err);
    }
    // The files render writes for the two-problem lesson, all of them there and not empty.
    void ExpectLessonFiles(const fs::path& dir, const std::string& name) {
        for (int problem = 1; problem <= 2; ++problem)
            for (const char* view : Views) {
                const fs::path png = dir / ("p0" + std::to_string(problem) + "-" + view + ".png");
                // This form of file_size throws when the file is missing, which fails the test
                // just as an empty file does.
                EXPECT_TRUE(fs::file_size(png) > 0) << png;
                EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
            }
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString((dir / (name + ".pdf")).string())});
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next check.
        // The wait also fails when pdfinfo cannot be started.
        ASSERT_TRUE(info.waitForFinished(60000)) << info.errorString().toStdString();
        const QString said = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo prints many fields, so the multiline option is needed for ^ and $ to match
        // around the one Pages line. Two pages are expected for the two problems.
        EXPECT_TRUE(
            said.contains(QRegularExpression("^Pages: +2$", QRegularExpression::MultilineOption)))
            << said.toStdString();
    }

    // Members are initialised in this order, and course and out both take their paths from drives,
    // so drives must stay first.
    testsupport::TempDrives drives;
    fs::path course = drives.Root() / "course";
    fs::path out = drives.Root() / "out";
    std::ostringstream err;
};

TEST_F(Render, ACourseGivesEachLessonItsDirectoryAndTellsItsProgress) {
    ASSERT_EQ(Run({course.string(), "-o", out.string()}), lessontool::RenderDone) << err.str();
    for (int chapter = 1; chapter <= 11; ++chapter)
        ExpectLessonFiles(out / LessonName(chapter), LessonName(chapter));
    EXPECT_NE(err.str().find("render: 1 of 11 lessons"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("render: 11 of 11 lessons"), std::string::npos) << err.str();
    // 11 lessons of 2 problems make 22, and 4 views of each make 88 images.
    EXPECT_NE(err.str().find("rendered 11 lessons, 22 problems, 88 images"), std::string::npos)
        << err.str();
    // Quiet, a catalogue renders its lessons and says nothing.
    EXPECT_EQ(Run({"-q", (course / "CHAPTER.10").string(), "-o", (out / "quiet").string()}),
              lessontool::RenderDone);
    EXPECT_EQ(err.str(), "");
    ExpectLessonFiles(out / "quiet", "CHAPTERA.1T");
}

TEST_F(Render, ALessonFileOrSourceGoesStraightIntoTheDirectory) {
    const lessontool::PackResult packed = lessontool::Pack(Lesson);
    Write("CHAPTER2.1T", packed.bytes);
    ASSERT_EQ(Run({"-q", "-o", out.string(), (course / "CHAPTER2.1T").string()}),
              lessontool::RenderDone);
    ExpectLessonFiles(out, "CHAPTER2.1T");
    ASSERT_EQ(
        Run({"-q", "-o", (out / "source").string(), (course / "lessons/CHAPTER3.1T.txt").string()}),
        lessontool::RenderDone);
    // The PDF takes the lesson's name without the source's .txt ending.
    ExpectLessonFiles(out / "source", "CHAPTER3.1T");
}

TEST_F(Render, FaultsAndBadUsage) {
    fs::remove(course / "lessons/CHAPTER5.1T.txt");
    Write("lessons/CHAPTER6.1T.txt", "PROBLEM 1.  No arrows \xE2\x86\x92 here.\n");
    Write("lessons/CHAPTER7.1T.txt", "Nothing to ask.\n");
    EXPECT_EQ(Run({"-q", "-o", out.string(), course.string()}), lessontool::RenderFaults);
    const std::string c = course.string() + "/";
    // The comparison is exact: -q silences progress but not faults, which come in chapter order
    // with the course path as it was given. Column 23 counts characters from 1: "PROBLEM 1.  No
    // arrows " takes up 22.
    EXPECT_EQ(err.str(),
              c + "CHAPTER.5:1: section 1 has no lesson file CHAPTER5.1T\n" + c +
                  "lessons/CHAPTER6.1T.txt:1: column 23: \"\xE2\x86\x92\" has no Windows-1252 "
                  "byte\n" +
                  c +
                  "lessons/CHAPTER7.1T.txt:1: the lesson has no problem: the problem window "
                  "shows nothing\n");
    // The others are rendered all the same.
    ExpectLessonFiles(out / "CHAPTER8.1T", "CHAPTER8.1T");

    EXPECT_EQ(Run({}), lessontool::RenderBadUsage);
    EXPECT_EQ(Run({course.string(), "-o"}), lessontool::RenderBadUsage);
    EXPECT_EQ(Run({(course / "missing").string()}), lessontool::RenderBadUsage);
    EXPECT_NE(err.str().find("no such file or directory"), std::string::npos);
    // A plain file where the output directory should go cannot hold the results, and this counts
    // as bad usage rather than a lesson fault.
    testsupport::TempDrives::WriteFile(drives.Root() / "a file", "");
    EXPECT_EQ(Run({"-o", (drives.Root() / "a file").string(), course.string()}),
              lessontool::RenderBadUsage);
    EXPECT_NE(err.str().find("cannot be written"), std::string::npos) << err.str();
}

} // namespace
