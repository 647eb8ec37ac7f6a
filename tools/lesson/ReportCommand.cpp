/*
 * Turns the arguments of the report command into a class report and an exit code. The arguments
 * are parsed first, then the course outline is read, then the data directories are searched and
 * each student's files are read against that outline, and last the built report goes to a PDF, a
 * CSV file or the output stream. The outline must come before the students, since it says which
 * lessons' files to look for. A bad argument, a missing directory or an empty search ends the run
 * early, while a student's file that cannot be read is noted and the run goes on.
 */
#include "ReportCommand.h"

#include "ClassReport.h"
#include "CourseFiles.h"
#include "ReportCsv.h"
#include "ReportPdf.h"
#include "StudentFiles.h"
#include "platform/DosNamespace.h"
#include "progress/CourseProgress.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

struct ReportOptions {
    std::vector<fs::path> dirs;
    std::optional<fs::path> course;
    std::optional<fs::path> output;
    bool quiet = false;
    bool pdf = false;
};

// Compares backwards from both ends, so only the last end.size() characters count: "Class.PDF"
// ends with ".pdf". The size test keeps the walk inside text.
bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size())
        return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::optional<ReportOptions> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    ReportOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--course" || arg == "-o") {
            // The value is taken as it stands, even when it begins with a dash; a repeated option
            // keeps its last value.
            if (i + 1 == args.size()) {
                err << "report: " << arg << " needs a value\n";
                return std::nullopt;
            }
            (arg == "-o" ? options.output : options.course) = args[++i];
        } else if (arg == "-q") {
            options.quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "report: unknown option " << arg << "\n";
            return std::nullopt;
        } else {
            // A lone "-" comes here too, as a directory's name.
            options.dirs.emplace_back(arg);
        }
    }
    if (options.dirs.empty()) {
        err << "report: name the students' data directories, or directories that hold them\n";
        return std::nullopt;
    }
    if (options.output) {
        std::string name = options.output->string();
        // The ending picks the format, in capitals or not; with no -o the report is CSV and pdf
        // stays false.
        options.pdf = EndsWithIgnoringCase(name, ".pdf");
        if (!options.pdf && !EndsWithIgnoringCase(name, ".csv")) {
            err << "report: the output is FILE.csv or FILE.pdf\n";
            return std::nullopt;
        }
    }
    return options;
}

// The course beside the program, as installed.
fs::path DefaultCourse() {
    std::error_code ec;
    // The link names the running program itself, so the course is found from any current
    // directory; the current directory is used only when the link cannot be resolved.
    fs::path program = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : program.parent_path();
}

// The course's outline, read by the tutor's own readers from the course directory made
// current for the while.
tolmera::CourseOutline ReadOutlineOf(const fs::path& course) {
    // The readers take the course from the current directory, so the change and the namespace
    // reset come before the read, in that order. Going back afterwards matters as well: relative
    // paths among the arguments are resolved later against the directory the user started in.
    fs::path before = fs::current_path();
    fs::current_path(course);
    platform::DosNamespace::Instance().Reset();
    tolmera::CourseOutline outline = tolmera::ReadCourseOutline();
    fs::current_path(before);
    platform::DosNamespace::Instance().Reset();
    return outline;
}

int Report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<ReportOptions> options = ParseOptions(args, err);
    if (!options) {
        err << ReportUsage;
        return ReportUnreadable;
    }
    fs::path course = options->course.value_or(DefaultCourse());
    std::error_code ec;
    if (!fs::is_directory(course, ec)) {
        err << "report: " << course.string() << ": no such course directory\n";
        return ReportUnreadable;
    }
    tolmera::CourseOutline outline = ReadOutlineOf(course);
    // The directory may exist and hold no catalogue; one chapter with a lesson is enough to go on.
    if (std::none_of(outline.begin(), outline.end(),
                     [](const tolmera::CourseChapter& c) { return !c.lessons.empty(); })) {
        err << "report: " << course.string()
            << ": no course there (no catalogue CHAPTER.1 to CHAPTER.11); name it with "
               "--course DIR\n";
        return ReportUnreadable;
    }

    std::vector<UnreadableFile> unsearchable;
    std::vector<fs::path> found;
    for (const fs::path& dir : options->dirs) {
        // A named directory that is missing stops the run, whereas one that cannot be searched is
        // collected and the others still count.
        if (!fs::is_directory(dir, ec)) {
            err << "report: " << dir.string() << ": no such directory\n";
            return ReportUnreadable;
        }
        std::vector<fs::path> here = FindDataDirectories(dir, unsearchable);
        found.insert(found.end(), here.begin(), here.end());
    }
    for (const UnreadableFile& dir : unsearchable)
        err << dir.file.string() << ": " << dir.reason << "\n";
    if (found.empty()) {
        err << "report: no student's data directory found\n";
        return ReportUnreadable;
    }

    std::vector<StudentFiles> students;
    for (size_t i = 0; i < found.size(); ++i) {
        if (!options->quiet)
            err << "report: student " << i + 1 << " of " << found.size() << ": "
                << found[i].string() << "\n";
        students.push_back(ReadStudentFiles(found[i], outline));
        for (const UnreadableFile& file : students.back().unreadable)
            err << file.file.string() << ": " << file.reason << "\n";
    }
    // Students of the same name keep the order in which they were found.
    std::stable_sort(students.begin(), students.end(),
                     [](const StudentFiles& a, const StudentFiles& b) { return a.name < b.name; });

    ClassReport report = BuildClassReport(outline, students, tolmera::SystemToday());
    if (options->pdf) {
        std::string failure;
        if (!WriteReportPdf(report, *options->output, failure)) {
            err << options->output->string() << ": " << failure << "\n";
            return ReportUnreadable;
        }
    } else {
        std::ostringstream csv;
        WriteReportCsv(report, csv);
        if (!options->output) {
            out << csv.str();
        } else if (!WriteFileBytes(*options->output, csv.str())) {
            err << options->output->string() << ": cannot be written\n";
            return ReportUnreadable;
        }
    }
    // The report has been written by now; the code tells the caller that something could not be
    // read for it.
    bool anyUnreadable = report.unreadableFiles > 0 || !unsearchable.empty();
    return anyUnreadable ? ReportUnreadable : ReportDone;
}

} // namespace

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        return Report(args, out, err);
    } catch (const std::exception& failure) { // a course directory that cannot be entered
        err << "report: " << failure.what() << "\n";
        return ReportUnreadable;
    }
}

} // namespace lessontool
