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

// The lesson's own moves behind the problem window's Next and Previous, and after a right
// answer. Next: returns whether the problem buffers now hold a problem to show.
bool MoveToNextProblem(ProgramState& state, NavigationButtons& buttons);

// Previous: returns whether the re-scan reached the problem, so that it can be shown.
bool MoveToPreviousProblem(ProgramState& state, NavigationButtons& buttons);

// After a right answer: scans on to the next problem and, when one was found, makes it
// current; returns whether the lesson moved on. When it stays, the buffers hold the current
// problem.
bool MoveOnAfterRightAnswer(ProgramState& state, NavigationButtons& buttons);

} // namespace tolmera
