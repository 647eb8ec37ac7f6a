#pragma once
// The actions of the Help menu, the lesson window's help tool, the chapter videos and the
// about box, with the help viewer behind WinHelp.

#include "shared/Actions.h"
#include "shared/ProgramState.h"

namespace tolmera {

// Installs the help viewer (owned by the application) and fills showHelpTopic,
// showChapterIntroVideo, showApplicationProblemVideo and showAbout.
void InstallHelpVideoAboutActions(Actions& actions, ProgramState& state);

} // namespace tolmera
