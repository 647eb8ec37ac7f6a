#pragma once
// The name and print windows as the actions through which the other windows open them.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// Fills enterName, loadUserRecord and showPrintDialog.
void InstallNameAndPrintActions(Actions& actions, ProgramState& state);

} // namespace tolmera
