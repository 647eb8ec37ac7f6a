// The review's boxes over a set clock: sequences of answers in lessons and in review, with the
// box and the due day after each answer.

#include "progress/Spacing.h"
#include "ProgressFixtures.h"

#include <gtest/gtest.h>

using namespace tolmera;
using progresstest::Day;

namespace {

// Picks the call a step makes: InLesson goes to AnswerInLesson with the problem's hash, InReview
// to AnswerInReview, which takes no hash.
enum Where { InLesson, InReview };

// One answer and the state it must leave. The days count from day 0 and not from the step before,
// so {3, InReview, true, 4, 7} is a right answer on day 3 that moves the problem to box 4, due on
// day 7.
struct Step {
    int day;
    Where where;
    bool right;
    int box;       // expected after the answer
    int dueInDays; // expected due day counted from day 0; ignored in box 0
};

// The steps share one book, so each starts from the box the step before it left and their order
// matters.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

const ProblemPlace kPlace{2, 3, 7};
constexpr uint32_t kHash = 0x1234abcd;

} // namespace

// Right answers in review lengthen the wait from 1 day in box 2 to 2, 4 and 8 days in boxes 3 to
// 5: answered on days 0, 1, 3 and 7, the problem is due on days 1, 3, 7 and 15. One more right
// answer in box 5 takes it out, to box 0.
TEST(Spacing, AnswerSequencesGiveTheirBoxAndDueDay) {
    const std::vector<Sequence> sequences = {
        {"right first in the lesson: never in review", {{0, InLesson, true, 0, 0}}},
        {"missed, then right all the way up and out",
         {{0, InLesson, false, 1, 0},
          {0, InReview, true, 2, 1},
          {1, InReview, true, 3, 3},
          {3, InReview, true, 4, 7},
          {7, InReview, true, 5, 15},
          {15, InReview, true, 0, 0}}},
        {"a wrong answer in review goes back to box 1, due at once",
         {{0, InLesson, false, 1, 0},
          {0, InReview, true, 2, 1},
          {2, InReview, true, 3, 4},
          {5, InReview, false, 1, 5},
          {5, InReview, true, 2, 6}}},
        {"missed again in a later sitting of the lesson: back to box 1",
         {{0, InLesson, false, 1, 0},
          {0, InReview, true, 2, 1},
          {1, InReview, true, 3, 3},
          {4, InLesson, false, 1, 4}}},
        {"right in a later sitting changes no box",
         {{0, InLesson, false, 1, 0}, {0, InReview, true, 2, 1}, {1, InLesson, true, 2, 1}}},
        {"review of a problem that is not in review changes nothing",
         {{0, InLesson, true, 0, 0}, {0, InReview, false, 0, 0}}},
        {"answered late: the interval counts from the answer",
         {{0, InLesson, false, 1, 0}, {9, InReview, true, 2, 10}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        ProgressBook book;
        // The first step's verdict must hold through the whole sequence, whatever later lesson or
        // review answers say.
        bool firstRight = sequence.steps.front().right;
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            SCOPED_TRACE("answer " + std::to_string(i + 1));
            const Step& step = sequence.steps[i];
            if (step.where == InLesson)
                AnswerInLesson(book, kPlace, kHash, step.right, Day(step.day));
            else
                AnswerInReview(book, kPlace, step.right, Day(step.day));
            // A problem outside review still has its entry, in box 0, which keeps its first
            // verdict.
            ASSERT_EQ(book.count(kPlace), 1u);
            const ProgressEntry& entry = book.at(kPlace);
            EXPECT_EQ(entry.box, step.box);
            EXPECT_EQ(entry.firstRight, firstRight);
            EXPECT_EQ(entry.hash, kHash);
            if (step.box > 0) {
                EXPECT_EQ(FormatDate(entry.due), FormatDate(Day(step.dueInDays)));
                EXPECT_TRUE(IsDue(entry, Day(step.dueInDays)));
                // The day before must fail, or an interval one day too short would pass.
                EXPECT_FALSE(IsDue(entry, Day(step.dueInDays - 1)));
            } else {
                EXPECT_FALSE(IsDue(entry, Day(1000)));
            }
        }
    }
}

// The new hash replaces the entry instead of updating it: box 2 and the wrong first verdict are
// gone, leaving box 0, an empty date and a right first verdict.
TEST(Spacing, AChangedProblemTextStartsAFreshFirstVerdict) {
    ProgressBook book;
    AnswerInLesson(book, kPlace, kHash, false, Day(0));
    AnswerInReview(book, kPlace, true, Day(0));
    AnswerInLesson(book, kPlace, kHash + 1, true, Day(3));
    EXPECT_EQ(book.at(kPlace), (ProgressEntry{kHash + 1, true, 0, Date{}}));
}

TEST(Spacing, ReviewOfAProblemNeverAnsweredAddsNothing) {
    ProgressBook book;
    AnswerInReview(book, kPlace, true, Day(0));
    EXPECT_TRUE(book.empty());
}
