#pragma once
// A student's walk through an open lesson: answers, moves on after right answers, then back
// to the first problem and forward to the last, and the score.

#include "lesson/ProblemNavigation.h"
#include "shared/ProgramState.h"

namespace fuzzing {

void WalkLesson(tolmera::ProgramState& state, tolmera::NavigationButtons& buttons);

} // namespace fuzzing
