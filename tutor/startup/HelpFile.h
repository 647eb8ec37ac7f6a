#pragma once
// The help file: found once at start-up beside the program or along PATH, and opened in the
// help viewer for the help topics of the menus and the lesson window.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

// Looks for HelpFileName in the program's directory, then in each PATH entry in turn.
// Returns whether it was found, and sets HelpFilePath to its full name when it was.
bool LocateHelpFile(ProgramState& state);

// The same search over a given program directory and PATH value (DOS form, ";"-separated).
bool SearchHelpFile(ProgramState& state, const std::string& programDirectory,
                    const std::string& pathVariable);

// Opens the help viewer for a topic of shared/HelpTopics.h, 0 to 4; other topics do nothing.
void ShowHelpTopic(const ProgramState& state, int topic);

} // namespace tolmera
