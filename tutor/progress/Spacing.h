#pragma once
// The review's spacing, after Leitner's boxes: a problem missed on its first try in a lesson
// enters box 1; in review a right answer moves it up one box and a wrong one back to box 1.
// Box 1 is due at once, boxes 2 to 5 after 1, 2, 4 and 8 days; a right answer in box 5 takes
// the problem out of the review.

#include "progress/ProgressFile.h"
#include "shared/ProgramState.h"

#include <map>

namespace tolmera {

inline constexpr int ReviewBoxes = 5;

// Days from an answer until a problem in this box (1 to 5) is due again.
int DaysInBox(int box);

// The first answer to a problem in a sitting of its lesson. A problem met for the first time
// (or whose text changed, as the hash tells) keeps this verdict as its first one; a wrong
// answer puts it in box 1, due today, also when it was in the review already.
void AnswerInLesson(ProgressBook& book, const ProblemPlace& place, uint32_t hash, bool right,
                    Date today);

// The first answer to a problem in a review sitting. A problem not in the review stays as it is.
void AnswerInReview(ProgressBook& book, const ProblemPlace& place, bool right, Date today);

bool IsDue(const ProgressEntry& entry, Date today);

// A sitting of the lesson in the lesson tables has ended: the first verdict of each problem
// answered (by problem number) goes into the book, after the lesson's stale entries are gone.
void RecordLessonSitting(ProgressBook& book, const ProgramState& lesson,
                         const std::map<int, bool>& firstVerdicts, Date today);

} // namespace tolmera
