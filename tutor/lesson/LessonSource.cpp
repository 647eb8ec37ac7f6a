/*
 * Serves the problems of a lesson by passing each move to the shared lesson functions, which work
 * on the program state. Alongside, it collects one verdict per problem number and hands the
 * collection over when the lesson ends.
 */
#include "lesson/Answers.h"
#include "lesson/LessonTools.h"
#include "lesson/ProblemSource.h"

namespace tolmera {

std::string LessonSource::Start(ProgramState& state, NavigationButtons& buttons,
                                const std::function<void()>& askLessonPrompt) {
    return StartProblems(state, buttons, askLessonPrompt);
}

bool LessonSource::Next(ProgramState& state, NavigationButtons& buttons) {
    return MoveToNextProblem(state, buttons);
}

bool LessonSource::Previous(ProgramState& state, NavigationButtons& buttons) {
    return MoveToPreviousProblem(state, buttons);
}

bool LessonSource::MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons) {
    return MoveOnAfterRightAnswer(state, buttons);
}

bool LessonSource::HasPrevious(const ProgramState& state) const {
    return state.CurrentProblem > 1;
}

bool LessonSource::HasNext(const ProgramState& state) const {
    return state.CurrentProblem < LastProblem(state);
}

void LessonSource::Answered(const ProgramState& state, bool right) {
    // emplace leaves an existing entry alone: problem 3 answered wrong and then right stays
    // recorded as wrong.
    firstVerdicts_.emplace(state.CurrentProblem, right);
}

void LessonSource::End(ProgramState& state, const std::function<void()>& askLessonPrompt) {
    EndLesson(state, askLessonPrompt);
    // After the resume file: the progress is written when the window closes, never while the
    // student waits for a verdict.
    if (closed_)
        closed_(state, firstVerdicts_);
}

} // namespace tolmera
