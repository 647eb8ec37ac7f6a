#pragma once
// The problem window's start and its moves between problems, with the states of its
// Previous and Next buttons.

#include "shared/ProgramState.h"

#include <functional>
#include <string>

namespace tolmera {

struct NavigationButtons {
    bool previousVisible = true;
    bool previousEnabled = true;
    bool nextVisible = true;
    bool nextEnabled = true;
};

// Loads the lesson and finds its first problem: afresh, from the lesson's save file when the
// student agrees (askLessonPrompt shows the prompt after LessonPromptMode and
// LessonPromptAnswer are set), or from the resume file when ResumeRequested is set. A saved
// or resumed problem number that is not a problem of this lesson starts it at problem 1, with
// the answers that were read. Returns the caption of the problem count label.
std::string StartProblems(ProgramState& state, NavigationButtons& buttons,
                          const std::function<void()>& askLessonPrompt);

// Next: returns whether the problem buffers now hold a problem to show.
bool GoToNextProblem(ProgramState& state, NavigationButtons& buttons);

// Previous: returns whether the re-scan reached the problem, so that it can be shown.
bool GoToPreviousProblem(ProgramState& state, NavigationButtons& buttons);

// After a right answer: moves on when there is a next problem and returns whether it did.
bool MoveOnAfterRight(ProgramState& state, NavigationButtons& buttons);

} // namespace tolmera
