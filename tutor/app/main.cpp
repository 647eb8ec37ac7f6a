// Tolmera 2: the program. Sets up the platform's devices, fills in the actions through which
// the windows open each other, and runs the start-up.
#include "app/DisplayPlatform.h"
#include "app/HelpVideoAboutActions.h"
#include "app/SingleCopy.h"
#include "course/Tolmera.h"
#include "dialogs/DialogActions.h"
#include "dialogs/LessonDialogActions.h"
#include "lesson/LessonActions.h"
#include "panels/PanelActions.h"
#include "platform/qt/AccessibleFactory.h"
#include "platform/qt/FocusStyle.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/PulseSound.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/WaylandWindows.h"
#include "progress/ProgressActions.h"
#include "progress/ProgressStore.h"
#include "shared/Actions.h"
#include "shared/ProgramState.h"
#include "startup/HelpFile.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    tolmera::ChooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("tolmera2");
    QApplication::setWindowIcon(QIcon(":/art/icon.png"));
    // One copy per data directory: a copy already open comes to the front instead.
    tolmera::SingleCopy copy(tolmera::DataDirectoryPath());
    if (copy.RaiseRunningCopy())
        return 0;
    // Before any window: the focus always in sight, and the platform's widgets readable by a
    // screen reader.
    QApplication::setStyle(new platform::FocusStyle);
    platform::InstallAccessibleFactory();
    // Natively on Wayland, where the compositor gives the keyboard to any window clicked.
    platform::FollowWaylandWindowRules();

    platform::QtMessages messages;
    platform::SetMessageService(&messages);
    platform::PulseSound sound;
    platform::SetSoundDevice(&sound);

    tolmera::ProgramState state;
    tolmera::Actions actions;
    tolmera::InstallNameAndPrintActions(actions, state);
    tolmera::InstallScoreAndPromptActions(actions, state);
    tolmera::InstallHelpVideoAboutActions(actions, state);
    tolmera::InstallPanelActions(actions, state);
    tolmera::InstallLessonActions(actions, state);
    tolmera::ProgressStore progress(state, tolmera::SystemToday);
    tolmera::InstallProgressActions(actions, state, progress);
    // F1 in any window: its own help topic, through the same viewer as the menus.
    platform::HelpKey helpKey(
        [&actions](int topic) { tolmera::Run(actions.showHelpTopic, topic); });
    app.installEventFilter(&helpKey);
    // The program ends at once, without running any window's closing code; as the end begins,
    // a new start no longer finds this copy open.
    tolmera::Tolmera mainWindow(
        state, actions,
        [&copy] {
            copy.Release();
            std::fflush(nullptr);
            std::_Exit(0);
        },
        [&copy] { copy.StopServing(); });
    copy.SetFrontWindow([&mainWindow] { tolmera::BringToFront(mainWindow); });

    tolmera::StartUpServices services;
    services.screenHeightTwips = platform::ScreenHeightTwips();
    services.locateHelpFile = [](tolmera::ProgramState& s) { return tolmera::LocateHelpFile(s); };
    bool declined = false; // the student chose not to open a copy beside another machine's
    services.showMainWindow = [&] {
        if (copy.TakeDataDirectory(state.DataDirectory))
            mainWindow.Open();
        else
            declined = true;
    };
    if (!tolmera::RunStartUp(state, services) || declined)
        return 0;
    return app.exec();
}
