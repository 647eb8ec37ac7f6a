/*
 * Installs an action that builds its window on the stack; exec() blocks, so the window and the
 * references it holds last until it closes.
 */
#include "lesson/LessonActions.h"

#include "lesson/Problems.h"
#include "platform/qt/QtText.h"

namespace tolmera {

void InstallLessonActions(Actions& actions, ProgramState& state) {
    actions.openLesson = [&actions, &state](QWidget* parent, const std::string& caption) {
        Problems window(parent, state, actions);
        window.SetProblemTextFont(ProblemTextPoints);
        window.setWindowTitle(platform::FromAnsi(caption));
        window.exec();
    };
}

} // namespace tolmera
