// Tolmera 2: the program. Sets up the platform's devices, fills in the actions through which
// the windows open each other, and runs the start-up.
#include "app/HelpVideoAboutActions.h"
#include "course/Tolmera.h"
#include "dialogs/DialogActions.h"
#include "dialogs/LessonDialogActions.h"
#include "lesson/LessonActions.h"
#include "panels/PanelActions.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtSound.h"
#include "shared/Actions.h"
#include "shared/ProgramState.h"
#include "startup/HelpFile.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("tolmera2");
    QApplication::setWindowIcon(QIcon(":/art/icon.png"));

    platform::QtMessages messages;
    platform::SetMessageService(&messages);
    platform::QtSound sound;
    platform::SetSoundDevice(&sound);

    tolmera::ProgramState state;
    tolmera::Actions actions;
    tolmera::InstallNameAndPrintActions(actions, state);
    tolmera::InstallScoreAndPromptActions(actions, state);
    tolmera::InstallHelpVideoAboutActions(actions, state);
    tolmera::InstallPanelActions(actions, state);
    tolmera::InstallLessonActions(actions, state);
    // The program ends at once, without running any window's closing code.
    tolmera::Tolmera mainWindow(state, actions, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });

    tolmera::StartUpServices services;
    services.screenHeightTwips = platform::ScreenHeightTwips();
    services.locateHelpFile = [](tolmera::ProgramState& s) { return tolmera::LocateHelpFile(s); };
    services.showMainWindow = [&] { mainWindow.Open(); };
    if (!tolmera::RunStartUp(state, services))
        return 0;
    return app.exec();
}
