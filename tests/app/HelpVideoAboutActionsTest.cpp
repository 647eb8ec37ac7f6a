/*
 * Runs the installed menu actions one after another and checks which top-level windows they leave
 * showing, from a single About box to the help viewer.
 */
#include "app/HelpVideoAboutActions.h"
#include "TopLevels.h"
#include "dialogs/AboutBox.h"
#include "platform/qt/HelpViewer.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::ShownTopLevels;

TEST(HelpVideoAboutActions, MenuActionsReachTheirWindows) {
    Actions actions;
    ProgramState state;
    InstallHelpVideoAboutActions(actions, state);
    // The video actions are only checked for being set; they are not run here.
    ASSERT_TRUE(actions.showChapterIntroVideo && actions.showApplicationProblemVideo);

    tolmera::Run(actions.showAbout);
    tolmera::Run(actions.showAbout);
    std::vector<AboutBox*> boxes = ShownTopLevels<AboutBox>();
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0]->findChild<QPushButton*>("Cmd_OK")->click();
    // No event loop runs in this test, so a deletion the click put off is carried out here, before
    // showAbout is run again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tolmera::Run(actions.showAbout);
    EXPECT_EQ(ShownTopLevels<AboutBox>().size(), 1u);
    ShownTopLevels<AboutBox>()[0]->findChild<QPushButton*>("Cmd_OK")->click();

    // "Using Help" with no help file found opens the viewer's own page.
    tolmera::Run(actions.showHelpTopic, 4);
    std::vector<platform::HelpWindow*> help = ShownTopLevels<platform::HelpWindow>();
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back()->windowTitle(), "Using Help");
    help.back()->close();
    // The service is set through a free function, outside this test's own objects, so it is
    // cleared before they go.
    platform::SetHelpService(nullptr);
}
