/*
 * Connects the lesson and progress windows to the store by filling two callbacks. One records a
 * closed lesson's first verdicts and saves them; the other builds the progress window and hands it
 * an action that starts a review.
 */
#include "progress/ProgressActions.h"

#include "progress/Progress.h"
#include "progress/ReviewSitting.h"
#include "progress/Spacing.h"

namespace tolmera {

void InstallProgressActions(Actions& actions, ProgramState& state, ProgressStore& store) {
    actions.lessonClosed = [&store](const ProgramState& lesson,
                                    const std::map<int, bool>& firstVerdicts) {
        // A lesson closed without an answer leaves the book and the file untouched.
        if (firstVerdicts.empty())
            return;
        RecordLessonSitting(store.Book(), lesson, firstVerdicts, store.Today());
        store.Save();
    };
    actions.showProgress = [&actions, &state, &store](QWidget* parent, const auto& openLesson) {
        ProgressWindowActions windowActions;
        windowActions.openLesson = openLesson;
        windowActions.review = [&actions, &state, &store](QWidget* over) {
            RunReviewSitting(over, state, actions, store);
        };
        Progress window(parent, state, store, windowActions);
        window.exec();
    };
}

} // namespace tolmera
