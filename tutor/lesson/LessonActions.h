#pragma once
// Fills in the action through which the main window opens a lesson.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// actions.openLesson creates the problem window afresh for CurrentChapter and CurrentSection,
// gives it its caption and shows it modally. Both references must outlive the actions.
void InstallLessonActions(Actions& actions, ProgramState& state);

} // namespace tolmera
