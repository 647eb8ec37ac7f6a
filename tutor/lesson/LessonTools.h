#pragma once
// The problem window's tools, numbered as its menu entries: 0 examples, 1 worked solution,
// 2 details, 3 printout, 4 score, 5 help, 6 end of the lesson.

#include "shared/ProgramState.h"

#include <functional>

namespace tolmera {

inline constexpr int ToolExamples = 0;
inline constexpr int ToolWorked = 1;
inline constexpr int ToolDetails = 2;
inline constexpr int ToolPrint = 3;
inline constexpr int ToolScore = 4;
inline constexpr int ToolHelp = 5;
inline constexpr int ToolExit = 6;

// The tool bar holds a button for every tool but help; its last button ends the lesson.
inline constexpr int ToolBarButtons = 6;
inline constexpr int ExitToolBarButton = ToolBarButtons - 1;
inline constexpr int NoToolBarButton = -1;

// The tool bar button that shows an action, or NoToolBarButton for help.
int ToolBarButtonOf(int action);

// The action of a tool bar button: the button's number, except that the last ends the lesson.
int ActionOfToolBarButton(int button);

// Leaving the lesson: when the answers changed, asks "Save Lesson?" through askLessonPrompt
// (after setting LessonPromptMode and LessonPromptAnswer) and saves on Yes; then writes the
// resume file. A lesson that failed to load asks nothing and writes neither file.
void EndLesson(ProgramState& state, const std::function<void()>& askLessonPrompt);

} // namespace tolmera
