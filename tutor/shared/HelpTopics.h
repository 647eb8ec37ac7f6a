#pragma once
// The help topics the windows open, by number: the contents from the main window's Help menu,
// the problem window's topic (its help tool, and F1 in the lesson's windows) and the help on
// using help. ShowHelpTopic opens topics Contents to UsingHelp.

namespace tolmera {

inline constexpr int HelpContentsTopic = 0;
inline constexpr int ProblemWindowHelpTopic = 1;
inline constexpr int UsingHelpTopic = 4;

} // namespace tolmera
