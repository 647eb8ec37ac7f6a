#pragma once
// Fills in the progress's actions: "My Progress" with its review sitting, and the record of
// each lesson sitting as the problem window closes.

#include "progress/ProgressStore.h"
#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// The references must outlive the actions.
void InstallProgressActions(Actions& actions, ProgramState& state, ProgressStore& store);

} // namespace tolmera
