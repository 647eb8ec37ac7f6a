#pragma once
// The score and the lesson prompt as the actions through which the problem window opens them.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// Fills showScore and showLessonPrompt.
void InstallScoreAndPromptActions(Actions& actions, ProgramState& state);

} // namespace tolmera
