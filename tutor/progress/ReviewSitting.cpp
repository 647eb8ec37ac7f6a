/*
 * Runs a review from the list of due problems to the closing score. The problem window works on
 * the shared state, which the source fills with one lesson after another, so a copy taken
 * beforehand is put back afterwards.
 */
#include "progress/ReviewSitting.h"

#include "dialogs/Score.h"
#include "lesson/Problems.h"
#include "progress/CourseProgress.h"
#include "progress/ReviewSource.h"

namespace tolmera {

void RunReviewSitting(QWidget* parent, ProgramState& state, const Actions& actions,
                      ProgressStore& store) {
    CourseOutline outline = ReadCourseOutline();
    std::vector<ProblemPlace> due = DueForReview(store.Book(), outline, store.Today());
    if (due.empty())
        return;
    ReviewSource source(outline, std::move(due), store);
    // The score tool counts the review's answers, not those of the lesson loaded last.
    Actions reviewActions = actions;
    reviewActions.showScore = [&source](QWidget* over) {
        Score window(over, source.Score());
        window.exec();
    };
    const ProgramState before = state;
    {
        Problems window(parent, state, reviewActions, &source);
        window.SetProblemTextFont(12);
        window.exec();
    }
    state = before;
    // A sitting closed without an answer shows no score.
    if (source.AnyAnswered()) {
        Score window(parent, source.Score());
        window.exec();
    }
}

} // namespace tolmera
