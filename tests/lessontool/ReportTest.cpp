// report: a class of fixture data directories (one garbled file, a link pointing out of a
// student's directory, a name a spreadsheet would take for a formula) read into CSV and PDF,
// with the exit status, what standard error names, and the files left as they were.
#include "ProgressFixtures.h"
#include "ReportCommand.h"
#include "ReportCsv.h"
#include "TempDrives.h"
#include "platform/DosNamespace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using progresstest::Day;
using testsupport::SmallLesson;
using testsupport::TempDrives;

namespace {

// Builds a small course and a class of students' data directories under a temporary root, runs the
// report command on them in-process and checks what comes out. Classroom sets the scene, and each
// test makes its own and may overwrite files before calling Run. The CSV is read from the captured
// output stream and problems from the captured error stream, while the PDF is turned back into
// text by pdftotext. Building a Classroom also changes the process's working directory, so the
// tests share that state.
std::string SaveBytes(const std::vector<std::string>& answers) {
    std::string bytes = " 1  0  0 \r\n";
    // A save file has 30 answer lines after its header. Missing answers become empty lines, which
    // the report does not count as answered: three answers leave 27 blanks.
    for (int k = 0; k < 30; ++k)
        bytes += (k < static_cast<int>(answers.size()) ? answers[k] : "") + "\r\n";
    return bytes;
}

std::string Record(const std::string& name) {
    // The student's name is the third line of the record, after two empty ones.
    return "\r\n\r\n" + name + "\r\n";
}

std::string OwnerOfThisProcess() {
    // The files made here belong to the effective user, whose name the report is expected to show
    // for a student without a record. A user without a password entry gives a null result, hence
    // the "uid" form.
    struct passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : "uid " + std::to_string(geteuid());
}

// Every file below root with its bytes and modification time, links as their target text.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string key = entry.path().string();
        // Links must be tested first, since is_regular_file follows them and would take a link to
        // a file for the file itself. The iterator does not descend into linked directories by
        // default.
        if (entry.is_symlink()) {
            files[key] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            auto time = fs::last_write_time(entry.path()).time_since_epoch().count();
            // With the time in the value, a file rewritten with the same bytes still shows up as a
            // change.
            files[key] = TempDrives::ReadFile(entry.path()) + "@" + std::to_string(time);
        }
    }
    return files;
}

struct Classroom {
    Classroom() {
        // The course: two lessons in chapter 1, one in chapter 2.
        Write(course / "CHAPTER.1", "Common Nouns\r\nPlural Nouns\r\n");
        Write(course / "CHAPTER.2", "Pronouns\r\n");
        // The letters are the right answers in problem order, so this lesson has four problems,
        // answered A, B, C and D.
        Write(course / "CHAPTER1.1T", SmallLesson("ABCD"));
        Write(course / "CHAPTER1.2T", SmallLesson("AB"));
        Write(course / "CHAPTER2.1T", SmallLesson("CCC"));
        fs::current_path(course);
        platform::DosNamespace::Instance().Reset();

        // Ann: a save file and a progress file; problem 2 was missed first, then saved right.
        Write(Student("ann") / "TOLMERA2.DAT", Record("Ann Smith"));
        // The digits around the dot give chapter and section. Against ABCD the answers A, B, A are
        // right, right and wrong. The earlier miss on problem 2, recorded below, then leaves 1
        // right of 3, or 33 percent, with 2 and 3 missed.
        Write(Student("ann") / "LESST21.1", SaveBytes({"A", "B", "A"}));
        tolmera::ProgressBook book;
        progresstest::StudentCourse::Answered(book, 1, 1, 2, false, Day(0));
        // Ann has no save file for chapter 2, so her Pronouns row rests on this entry alone.
        progresstest::StudentCourse::Answered(book, 2, 1, 1, true, Day(0));
        std::string progress;
        for (const std::string& line : tolmera::ProgressLines(book))
            progress += line + "\r\n";
        Write(Student("ann") / "PROGRT2.DAT", progress);
        // A name a spreadsheet would run.
        Write(Student("eve") / "TOLMERA2.DAT", Record("=HYPERLINK(\"http://x\",\"a, b\")"));
        // The lower-case name is deliberate: the expected CSV counts these answers, so save files
        // are found whatever their case.
        Write(Student("eve") / "lesst21.2", SaveBytes({"B", "B"}));
        // Bob: a garbled save file and a save file that is a link out of his directory.
        Write(Student("bob") / "TOLMERA2.DAT", Record("Bob"));
        // The file stops after one answer line instead of 30, which gives the "Input past end of
        // file" reason.
        Write(Student("bob") / "LESST21.2", " 1  0  0 \r\nA\r\n");
        Write(root / "elsewhere" / "LESST21.1", SaveBytes({"A", "B", "C", "D"}));
        // The target holds four right answers, so following the link would show up as a full score
        // in Bob's row.
        fs::create_symlink(root / "elsewhere" / "LESST21.1", Student("bob") / "LESST21.1");
        // Dan: deep in a home, with no name entered.
        Write(root / "class" / "homes" / "dan" / ".local" / "share" / "tolmera2" / "drive_c" /
                  "TOLMERA" / "LESST22.1",
              SaveBytes({"A"}));
        // Neither a student nor followed: a link to another class.
        fs::create_directories(root / "other" / "zed" / "TOLMERA");
        Write(root / "other" / "zed" / "TOLMERA" / "TOLMERA2.DAT", Record("Zed"));
        fs::create_symlink(root / "other", root / "class" / "other");
        fs::create_directories(root / "class" / "not-a-student");
    }

    fs::path Student(const std::string& name) const { return root / "class" / name / "TOLMERA"; }

    // Static, so that a test can also replace a file through the class name once the fixture
    // stands.
    static void Write(const fs::path& file, const std::string& bytes) {
        TempDrives::WriteFile(file, bytes);
    }

    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so a test that runs the command repeatedly sees only the
        // latest output.
        out.str("");
        err.str("");
        // The fixture's course first, so that a test's own --course comes later and wins.
        args.insert(args.begin(), {"--course", course.string()});
        return lessontool::RunReport(args, out, err);
    }

    // The two paths below are initialised from drives, so it must be declared before them.
    TempDrives drives;
    fs::path root = drives.Root();
    fs::path course = drives.Root() / "course";
    std::ostringstream out, err;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

} // namespace

TEST(Report, CsvHoldsEveryStudentAndLessonAndMarksWhatCouldNotBeRead) {
    Classroom room;
    auto before = Snapshot(room.root);
    EXPECT_EQ(room.Run({(room.root / "class").string(), "-q"}), lessontool::ReportUnreadable);
    // The owner's name goes through the same quoting as the report uses, in case it holds a
    // character that needs it.
    const std::string owner = lessontool::CsvField(OwnerOfThisProcess());
    // Each student has one row for each of the three lessons, even with nothing answered. Students
    // are ordered by name, not by directory, so eve's formula comes before Ann. A lesson that
    // could not be read has empty number fields rather than zeros, which would look like a student
    // who did nothing.
    EXPECT_EQ(
        Lines(room.out.str()),
        (std::vector<std::string>{
            "student,chapter,section,lesson,answered,right,percent,missed",
            "\"'=HYPERLINK(\"\"http://x\"\",\"\"a, b\"\")\",1,1,Common Nouns,0,0,0,",
            "\"'=HYPERLINK(\"\"http://x\"\",\"\"a, b\"\")\",1,2,Plural Nouns,2,1,50,1",
            "\"'=HYPERLINK(\"\"http://x\"\",\"\"a, b\"\")\",2,1,Pronouns,0,0,0,",
            "Ann Smith,1,1,Common Nouns,3,1,33,2 3",
            "Ann Smith,1,2,Plural Nouns,0,0,0,",
            "Ann Smith,2,1,Pronouns,1,1,100,",
            "Bob,1,1,Common Nouns,,,,\"unreadable: LESST21.1: a symbolic link, not followed\"",
            "Bob,1,2,Plural Nouns,,,,unreadable: LESST21.2: Input past end of file",
            "Bob,2,1,Pronouns,0,0,0,",
            owner + ",1,1,Common Nouns,0,0,0,",
            owner + ",1,2,Plural Nouns,0,0,0,",
            owner + ",2,1,Pronouns,1,0,0,1",
        }));
    std::string err = room.err.str();
    EXPECT_NE(err.find((room.Student("bob") / "LESST21.1").string() +
                       ": a symbolic link, not followed\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find((room.Student("bob") / "LESST21.2").string() + ": Input past end of file\n"),
              std::string::npos)
        << err;
    // Quiet mode drops the progress lines but still names the unreadable files, as checked above.
    EXPECT_EQ(err.find("report: student"), std::string::npos) << err;
    EXPECT_EQ(Snapshot(room.root), before);
}

TEST(Report, AClassWithNothingUnreadableExitsZeroAndShowsItsProgress) {
    Classroom room;
    EXPECT_EQ(room.Run({room.Student("ann").string(), room.Student("eve").string()}),
              lessontool::ReportDone);
    // One heading and three lessons for each of two students make 7 lines.
    EXPECT_EQ(Lines(room.out.str()).size(), 7u);
    EXPECT_EQ(
        Lines(room.err.str()),
        (std::vector<std::string>{"report: student 1 of 2: " + room.Student("ann").string(),
                                  "report: student 2 of 2: " + room.Student("eve").string()}));
}

TEST(Report, AGarbledProgressFileIsNamedAndTheSaveFilesStillCount) {
    Classroom room;
    Classroom::Write(room.Student("ann") / "PROGRT2.DAT", "TOLMERA2 PROGRESS 1\r\n1 1 2 x\r\n");
    EXPECT_EQ(room.Run({room.Student("ann").string(), "-q"}), lessontool::ReportUnreadable);
    std::vector<std::string> lines = Lines(room.out.str());
    // Without the progress file the early miss on problem 2 is unknown, so 2 of 3 count as right.
    // The percentage is cut, not rounded: 66.
    EXPECT_EQ(lines[1], "Ann Smith,1,1,Common Nouns,3,2,66,3");
    // A fault in the progress file belongs to no single lesson, so it gets a row of its own with
    // the lesson fields empty.
    EXPECT_EQ(lines.back(),
              "Ann Smith,,,,,,,unreadable: PROGRT2.DAT: line 2 is not a progress entry");
    EXPECT_NE(room.err.str().find("PROGRT2.DAT: line 2 is not a progress entry"),
              std::string::npos);
}

TEST(Report, PdfHasTheSummaryAndAPagePerStudent) {
    Classroom room;
    fs::path pdf = room.root / "class.pdf";
    EXPECT_EQ(room.Run({(room.root / "class").string(), "-q", "-o", pdf.string()}),
              lessontool::ReportUnreadable);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(room.out.str().empty());
    std::string text = room.root / "class.txt";
    ASSERT_EQ(std::system(("pdftotext -layout " + pdf.string() + " " + text).c_str()), 0);
    std::string pages = TempDrives::ReadFile(text);
    std::vector<std::string> perPage;
    // pdftotext ends each page with a form feed, so a page is what lies before each one, and
    // nothing after the last is counted.
    for (size_t start = 0, end; (end = pages.find('\f', start)) != std::string::npos;
         start = end + 1)
        perPage.push_back(pages.substr(start, end - start));
    ASSERT_EQ(perPage.size(), 5u); // the summary and four students
    EXPECT_NE(perPage[0].find("class report"), std::string::npos);
    EXPECT_NE(perPage[0].find("1 Nouns"), std::string::npos);
    EXPECT_NE(perPage[0].find("most often missed: problem 2 (1 student), 3 (1)"), std::string::npos)
        << perPage[0];
    // Page 0 is the summary and the students follow in the CSV's order, so Ann is on page 2 and
    // Bob on page 3.
    EXPECT_NE(perPage[2].find("Ann Smith"), std::string::npos);
    EXPECT_NE(perPage[2].find("3 of 4"), std::string::npos);
    EXPECT_NE(perPage[3].find("unreadable: LESST21.2: Input past end of file"), std::string::npos)
        << perPage[3];
    // The leading dot matters: the finished class.pdf does not contain ".class.pdf", but a
    // leftover with that in its name would.
    for (const auto& entry : fs::directory_iterator(room.root)) // no temporary file is left
        EXPECT_EQ(entry.path().filename().string().find(".class.pdf"), std::string::npos);
}

TEST(Report, BadUsageExitsTwoAndSaysWhy) {
    Classroom room;
    const std::string ann = room.Student("ann").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each case fails for one reason. The --course case works because Run puts the fixture's own
    // course first and the later option wins.
    const std::vector<Case> cases = {
        {{}, "name the students' data directories"},
        {{ann, "-o", (room.root / "r.txt").string()}, "the output is FILE.csv or FILE.pdf"},
        {{ann, "-x"}, "unknown option -x"},
        {{(room.root / "nowhere").string()}, "no such directory"},
        {{(room.root / "class" / "not-a-student").string()}, "no student's data directory"},
        {{ann, "--course", room.root.string()}, "no course there"},
        {{ann, "-o"}, "-o needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Bad usage shares its exit status with unreadable data, so the message is what tells the
        // two apart.
        EXPECT_EQ(room.Run(c.args), lessontool::ReportUnreadable);
        EXPECT_NE(room.err.str().find(c.says), std::string::npos) << room.err.str();
        EXPECT_TRUE(room.out.str().empty());
    }
}

TEST(Report, CsvFieldsAValueASpreadsheetWouldRunStaysText) {
    // A leading =, +, -, @ or tab gets an apostrophe and quotes. Commas and quotes only need
    // quoting, with inner quotes doubled, and "a=b" is unchanged because its sign is not first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ann", "Ann"},
        {"", ""},
        {"=1+1", "\"'=1+1\""},
        {"+1", "\"'+1\""},
        {"-2", "\"'-2\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"Smith, Ann", "\"Smith, Ann\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a=b", "a=b"},
    };
    for (const auto& [value, field] : cases)
        EXPECT_EQ(lessontool::CsvField(value), field) << value;
}
