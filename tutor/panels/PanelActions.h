#pragma once
// Hooks the study panels into the problem window's tools.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// Fills showExamples, showWorked and showDetails: each shows the hourglass, creates its panel
// afresh and runs it modally; the panel puts the arrow back once it has drawn.
void InstallPanelActions(Actions& actions, ProgramState& state);

} // namespace tolmera
