/*
 * Joins the lesson files, the saved answers and the progress book into figures for the whole
 * course. ReadCourseOutline gathers the chapters and lesson keys first; ProgressOfCourse and
 * DueForReview then work from that outline without loading the lessons again. ProgressOfCourse
 * leaves the book as it is, while DueForReview prunes it. A chapter or lesson that fails to load
 * stays in the outline, without lessons or with keys marked as not loaded.
 */
#include "progress/CourseProgress.h"

#include "course/CourseLayout.h"
#include "course/SectionCatalogue.h"
#include "lesson/Answers.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonFiles.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"
#include "progress/Spacing.h"
#include "shared/DataFilePath.h"

#include <algorithm>
#include <memory>

namespace tolmera {

CourseOutline ReadCourseOutline() {
    // Must live until the function returns, so that it covers the catalogue reads and the lesson
    // loads alike.
    platform::MessageCapture quiet;
    CourseOutline outline;
    auto scratch = std::make_unique<ProgramState>();
    for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
        CourseChapter entry;
        entry.chapter = chapter;
        entry.name = ChapterName(chapter);
        bool ok = false;
        int16_t count = 0;
        LoadChapterSections(*scratch, static_cast<int16_t>(chapter), ok, count);
        entry.catalogueRead = ok;
        // The first and last catalogue entries are passed over: with a count of 7, sections 1 to 5
        // take titles 2 to 6. A count below 3 gives no lessons.
        for (int section = 1; ok && section <= count - 2; ++section) {
            CourseLesson lesson;
            lesson.chapter = chapter;
            lesson.section = section;
            lesson.title = scratch->SectionTitles[section + 1];
            // A fresh state for each lesson keeps the tables of the one before from being taken
            // for this one's when a load fails.
            ProgramState loaded;
            loaded.CurrentChapter = static_cast<int16_t>(chapter);
            loaded.CurrentSection = static_cast<int16_t>(section);
            LoadLessonFile(loaded);
            lesson.keys = KeysOfLoadedLesson(loaded);
            entry.lessons.push_back(std::move(lesson));
        }
        outline.push_back(std::move(entry));
    }
    return outline;
}

std::vector<ChapterProgress> ProgressOfCourse(const CourseOutline& outline,
                                              const SavedAnswersSource& savedAnswers,
                                              const ProgressBook& book, Date today) {
    std::vector<ChapterProgress> chapters;
    for (const CourseChapter& chapter : outline) {
        ChapterProgress row;
        row.chapter = chapter.chapter;
        row.name = chapter.name;
        for (const CourseLesson& lesson : chapter.lessons) {
            LessonFigures figures =
                FiguresOf(lesson.chapter, lesson.section, lesson.keys,
                          savedAnswers(lesson.chapter, lesson.section), book, today);
            // Only counts are added up; the total's missed list stays empty, because problem
            // numbers mean nothing outside their lesson.
            row.total.total += figures.total;
            row.total.answered += figures.answered;
            row.total.right += figures.right;
            row.total.due += figures.due;
            row.lessons.push_back({lesson, std::move(figures)});
        }
        // Worked out from the summed counts, not averaged over the lessons: 1 right of 1 and 1
        // right of 3 go in as 2 of 4.
        row.total.percent = PercentRight(row.total.right, row.total.answered);
        chapters.push_back(std::move(row));
    }
    return chapters;
}

std::optional<SavedAnswers> ReadSavedAnswers(const std::string& dataDirectory, int chapter,
                                             int section) {
    std::string path = DataFilePath(dataDirectory, LessonSaveFileName(chapter, section));
    if (path.empty())
        return std::nullopt;
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
    std::string reason;
    // The reason for a refusal is dropped here; the caller sees an unreadable file just as it sees
    // a missing one.
    return ParseSaveFile(bytes, reason);
}

std::vector<ProblemPlace> DueForReview(ProgressBook& book, const CourseOutline& outline,
                                       Date today) {
    std::vector<std::pair<Date, ProblemPlace>> due;
    for (const CourseChapter& chapter : outline) {
        for (const CourseLesson& lesson : chapter.lessons) {
            DropStaleEntries(book, lesson.chapter, lesson.section, lesson.keys);
            // DropStaleEntries leaves the entries of a lesson that did not load, and they are not
            // offered for review either.
            if (!lesson.keys.loaded)
                continue;
            // Problems count from 1, so problem 0 finds the lesson's first entry; the loop ends
            // where the chapter or section changes.
            auto it = book.lower_bound({lesson.chapter, lesson.section, 0});
            for (; it != book.end() && it->first.chapter == lesson.chapter &&
                   it->first.section == lesson.section;
                 ++it)
                if (IsDue(it->second, today))
                    due.emplace_back(it->second.due, it->first);
        }
    }
    // Pairs compare by date first and by place only on equal dates: a chapter 2 problem due on the
    // 10th comes before a chapter 1 problem due on the 12th.
    std::stable_sort(due.begin(), due.end());
    std::vector<ProblemPlace> places;
    for (const auto& [date, place] : due)
        places.push_back(place);
    return places;
}

} // namespace tolmera
