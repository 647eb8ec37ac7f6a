#pragma once
// A student's walk through an open lesson: answers, moves on after right answers, then back
// to the first problem and forward to the last, and the score. At every problem it shows what
// the windows would show: the problem text, the three study panels, and the printouts.

#include "lesson/ProblemNavigation.h"
#include "shared/ProgramState.h"

namespace fuzzing {

void WalkLesson(tolmera::ProgramState& state, tolmera::NavigationButtons& buttons);

// Shows the current problem: its text, the examples, worked solution and details panels
// (scrolled through), and the printout of this problem.
void ShowEverything(tolmera::ProgramState& state);

} // namespace fuzzing
