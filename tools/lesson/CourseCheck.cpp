/*
 * Checks catalogues and lessons and writes each finding at once through Report, the one place
 * where findings_ grows. CheckPath lets VisitNamedPath decide what a path stands for and supplies
 * the callbacks; a catalogue leads on to CheckLesson for its sections, while a lesson named
 * directly goes there straight away. All loads share place_, and the counters run on from one
 * CheckPath call to the next.
 */
#include "CourseCheck.h"

#include "CourseFiles.h"
#include "LessonCheck.h"
#include "RawLines.h"
#include "lesson/LessonLoader.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

constexpr int MaxCatalogueLines = 18;

// Also true for no lines at all, so an empty catalogue is not reported for its line ends as well.
bool AllCrLf(const std::vector<RawLine>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const RawLine& line) { return line.crlf; });
}

} // namespace

void CourseCheck::Report(const fs::path& file, int line, const std::string& message) {
    out_ << file.string() << ":" << line << ": " << message << "\n";
    ++findings_;
}

bool CourseCheck::CheckPath(const fs::path& path) {
    // A missing catalogue is a finding, not a failure: the result is still true, and chapters_
    // does not count it.
    return VisitNamedPath(
        path, {[this](const fs::path& file, int chapter) { CheckCatalogue(file, chapter); },
               [this](const fs::path& file, int chapter) {
                   Report(file, 1,
                          "the catalogue of chapter " + std::to_string(chapter) +
                              " is missing: the tutor cannot open the chapter");
               },
               [this](const fs::path& file) { CheckLesson(file); }});
}

// The catalogue, then each lesson it lists: the lesson file beside it, or else its source
// in lessons/ (as in the course's readable form).
void CourseCheck::CheckCatalogue(const fs::path& file, int chapter) {
    // Counted before reading, so a catalogue that cannot be read is still part of the summary.
    ++chapters_;
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        Report(file, 1, "cannot be read");
        return;
    }
    std::vector<RawLine> lines = SplitRawLines(*bytes);
    if (!AllCrLf(lines))
        Report(file, 1, "the catalogue's lines do not all end with CR LF");
    std::optional<int> sections = place_.LoadCatalogue(*bytes);
    if (!sections) {
        if (lines.empty())
            Report(file, 1,
                   "the catalogue is empty: the tutor shows \"Can't find disk "
                   "information.\"");
        else if (lines.size() > MaxCatalogueLines)
            Report(file, MaxCatalogueLines + 1,
                   "the catalogue has " + std::to_string(lines.size()) +
                       " lines; the tutor refuses more than 18");
        else
            Report(file, 1, "the tutor cannot read the catalogue");
        return;
    }
    fs::path dir = file.parent_path();
    for (int section = 1; section <= *sections; ++section) {
        if (auto lesson = FindSectionLesson(dir, chapter, section))
            CheckLesson(*lesson);
        else
            Report(file, section,
                   "section " + std::to_string(section) + " has no lesson file " +
                       tolmera::LessonFileName(chapter, section));
    }
}

void CourseCheck::CheckLesson(const fs::path& file) {
    ++lessons_;
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        Report(file, 1, "cannot be read");
        return;
    }
    // Both checks return line numbers of the file as it was named, so the findings need no
    // conversion here.
    LessonReport report =
        IsLessonSource(file) ? CheckLessonSource(*bytes, place_) : CheckLessonFile(*bytes, place_);
    problems_ += report.problems;
    for (const Finding& f : report.findings)
        Report(file, f.line, f.message);
}

} // namespace lessontool
