#include "lesson/LessonTools.h"

#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonLoader.h"

namespace tolmera {

int ToolBarButtonOf(int action) {
    if (action == ToolHelp)
        return NoToolBarButton;
    return action == ToolExit ? ExitToolBarButton : action;
}

int ActionOfToolBarButton(int button) {
    return button == ExitToolBarButton ? ToolExit : button;
}

void EndLesson(ProgramState& state, const std::function<void()>& askLessonPrompt) {
    // A lesson that could not be read holds nothing worth keeping: its save file and the resume
    // file stay as they were, so the student can still go back to where they were.
    if (!LessonLoaded(state))
        return;
    if (AnswersChanged(state)) {
        state.LessonPromptAnswer = 0;
        state.LessonPromptMode = 1;
        askLessonPrompt();
        if (state.LessonPromptAnswer == 1)
            SaveLessonFile(state);
    }
    WriteResumeFile(state);
}

} // namespace tolmera
