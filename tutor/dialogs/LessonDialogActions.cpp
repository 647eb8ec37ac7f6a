/*
 * Hands the score and prompt functions to the actions as lambdas referring to the state, which
 * must outlive them.
 */
#include "dialogs/LessonDialogActions.h"

#include "dialogs/LessonPrompt.h"
#include "dialogs/Score.h"

namespace tolmera {

void InstallScoreAndPromptActions(Actions& actions, ProgramState& state) {
    actions.showScore = [&state](QWidget* parent) { ShowScore(state, parent); };
    actions.showLessonPrompt = [&state](QWidget* parent) { ShowLessonPrompt(state, parent); };
}

} // namespace tolmera
