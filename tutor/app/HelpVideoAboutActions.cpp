/*
 * Fills four actions with lambdas that hold a reference to the caller's ProgramState, so the state
 * must outlive every use of them.
 */
#include "app/HelpVideoAboutActions.h"

#include "dialogs/AboutBox.h"
#include "media/Video1.h"
#include "media/Video3.h"
#include "platform/qt/HelpViewer.h"
#include "startup/HelpFile.h"

#include <QApplication>
#include <memory>

namespace tolmera {

void InstallHelpVideoAboutActions(Actions& actions, ProgramState& state) {
    platform::SetHelpService(new platform::HelpViewer(qApp));
    actions.showHelpTopic = [&state](int topic) { ShowHelpTopic(state, topic); };
    actions.showChapterIntroVideo = [&state](int chapter) {
        ShowChapterIntroVideo(state, QApplication::activeWindow(), chapter);
    };
    actions.showApplicationProblemVideo = [&state](int chapter) {
        ShowApplicationProblemVideo(state, QApplication::activeWindow(), chapter);
    };
    // One about box at a time, kept by the action.
    auto open = std::make_shared<QPointer<AboutBox>>();
    // The lambda's copy of the shared pointer keeps the QPointer alive after this function
    // returns, so each call works on the same one.
    actions.showAbout = [open] { ShowAboutBox(*open); };
}

} // namespace tolmera
