/*
 * Moves problems between the review boxes and sets the day each comes up again. A wrong answer in
 * a lesson puts a problem in box 1; right answers in review carry it up box by box and, from the
 * last one, out of review.
 */
#include "progress/Spacing.h"

#include "progress/LessonFigures.h"
#include "progress/LessonKeys.h"

namespace tolmera {

int DaysInBox(int box) {
    // Boxes 2 to 5 wait 1, 2, 4 and 8 days. Testing for box 1 first also keeps the shift from
    // being negative.
    return box <= 1 ? 0 : 1 << (box - 2);
}

void AnswerInLesson(ProgressBook& book, const ProblemPlace& place, uint32_t hash, bool right,
                    Date today) {
    auto found = book.find(place);
    // A new problem, or one whose hash has changed, gets a fresh entry. Otherwise the first
    // verdict on record stays, and a right answer changes nothing.
    if (found == book.end() || found->second.hash != hash)
        found = book.insert_or_assign(place, ProgressEntry{hash, right, 0, Date{}}).first;
    if (!right) {
        found->second.box = 1;
        found->second.due = today;
    }
}

void AnswerInReview(ProgressBook& book, const ProblemPlace& place, bool right, Date today) {
    auto found = book.find(place);
    if (found == book.end() || found->second.box == 0)
        return;
    ProgressEntry& entry = found->second;
    if (!right) {
        entry.box = 1;
    } else if (entry.box == ReviewBoxes) {
        entry.box = 0;
        entry.due = Date{};
        return;
    } else {
        ++entry.box;
    }
    entry.due = today + std::chrono::days(DaysInBox(entry.box));
}

bool IsDue(const ProgressEntry& entry, Date today) {
    return entry.box >= 1 && entry.due <= today;
}

void RecordLessonSitting(ProgressBook& book, const ProgramState& lesson,
                         const std::map<int, bool>& firstVerdicts, Date today) {
    LessonKeys keys = KeysOfLoadedLesson(lesson);
    if (!keys.loaded)
        return;
    DropStaleEntries(book, lesson.CurrentChapter, lesson.CurrentSection, keys);
    for (const auto& [problem, right] : firstVerdicts)
        if (problem >= 1 && problem <= keys.problems)
            AnswerInLesson(book, {lesson.CurrentChapter, lesson.CurrentSection, problem},
                           keys.hashes[problem], right, today);
}

} // namespace tolmera
