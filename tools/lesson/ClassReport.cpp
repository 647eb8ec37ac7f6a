/*
 * Builds the report in two passes. First each student's saved answers become rows, one for each
 * lesson of the outline, and files that could not be read are attached to their lesson or appended
 * as notes. Then the outline is walked again and each lesson's figures are summed from those rows,
 * so the student part must be complete before the chapter part starts.
 */
#include "ClassReport.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <map>

namespace lessontool {
namespace {

std::string Unreadable(const UnreadableFile& file) {
    return file.file.filename().string() + ": " + file.reason;
}

StudentReport ReportOf(const tolmera::CourseOutline& outline, const StudentFiles& student,
                       tolmera::Date today) {
    StudentReport report;
    report.name = student.name;
    report.dir = student.dir;
    // A lesson without an entry gives nullopt rather than empty answers, which keeps "nothing
    // saved" apart from "saved but blank".
    auto saved = [&](int chapter, int section) -> std::optional<tolmera::SavedAnswers> {
        auto found = student.saved.find({chapter, section});
        if (found == student.saved.end())
            return std::nullopt;
        return found->second;
    };
    for (const tolmera::ChapterProgress& chapter :
         tolmera::ProgressOfCourse(outline, saved, student.book, today)) {
        for (const tolmera::LessonProgress& lesson : chapter.lessons) {
            ReportRow row;
            row.chapter = lesson.lesson.chapter;
            row.section = lesson.lesson.section;
            row.lesson = platform::AnsiToUtf8(lesson.lesson.title);
            row.figures = lesson.figures;
            // If several unreadable files share a chapter and section, the last in the list
            // supplies the text.
            for (const UnreadableFile& file : student.unreadable)
                if (file.chapter == row.chapter && file.section == row.section)
                    row.unreadable = Unreadable(file);
            report.rows.push_back(std::move(row));
        }
    }
    // Chapter 0 matches no lesson, so such a file gets a row of its own. Its unreadable text keeps
    // it out of the class sums.
    for (const UnreadableFile& file : student.unreadable) {
        if (file.chapter == 0) {
            ReportRow note;
            note.unreadable = Unreadable(file);
            report.rows.push_back(std::move(note));
        }
    }
    return report;
}

} // namespace

ClassReport BuildClassReport(const tolmera::CourseOutline& outline,
                             const std::vector<StudentFiles>& students, tolmera::Date today) {
    ClassReport report;
    for (const StudentFiles& student : students) {
        report.students.push_back(ReportOf(outline, student, today));
        report.unreadableFiles += static_cast<int>(student.unreadable.size());
    }
    for (const tolmera::CourseChapter& chapter : outline) {
        ChapterSummary summary;
        summary.chapter = chapter.chapter;
        summary.name = chapter.name;
        for (const tolmera::CourseLesson& lesson : chapter.lessons) {
            LessonSummary entry;
            entry.chapter = lesson.chapter;
            entry.section = lesson.section;
            entry.lesson = platform::AnsiToUtf8(lesson.title);
            entry.problems = lesson.keys.problems;
            // Maps a problem's number to how often it was missed. The map's order means the list
            // copied from it starts in problem order.
            std::map<int, int> misses;
            for (const StudentReport& student : report.students) {
                for (const ReportRow& row : student.rows) {
                    // A row with an unreadable file is left out of the sums altogether, whatever
                    // its figures hold.
                    if (row.chapter != lesson.chapter || row.section != lesson.section ||
                        !row.unreadable.empty())
                        continue;
                    if (row.figures.answered > 0)
                        ++entry.students;
                    entry.answered += row.figures.answered;
                    entry.right += row.figures.right;
                    for (int problem : row.figures.missed)
                        ++misses[problem];
                }
            }
            entry.mostMissed.assign(misses.begin(), misses.end());
            // Stable, so problems missed equally often stay in problem order: misses of 2 (once),
            // 5 (three times), 7 (once) and 9 (once) become 5, 2, 7, and 9 is cut.
            std::stable_sort(entry.mostMissed.begin(), entry.mostMissed.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            if (entry.mostMissed.size() > MostMissedShown)
                entry.mostMissed.resize(MostMissedShown);
            summary.lessons.push_back(std::move(entry));
        }
        report.chapters.push_back(std::move(summary));
    }
    return report;
}

} // namespace lessontool
