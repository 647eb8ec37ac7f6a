// What a screen reader gets of picture boxes and of the tutor's own windows through Qt's
// accessibility: the interfaces the factory hands out.
#include "platform/qt/AccessibleFactory.h"
#include "platform/qt/FormDialog.h"
#include "platform/qt/PictureBox.h"

#include "TextAreaOnWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace {

class PictureBoxAccessible : public ::testing::Test {
  protected:
    // Runs once, before the first test, because the factory has to be in place when Qt first makes
    // an interface for a widget.
    static void SetUpTestSuite() { platform::InstallAccessibleFactory(); }
};

TEST_F(PictureBoxAccessible, ATextAreaIsReadAsWhatWasPrintedIntoIt) {
    testsupport::TextAreaOnWindow area;
    // Qt owns the interface and keeps it for the widget, so the test must not delete it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(area.box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Name), "Problem one.\nA) gone  B) went");

    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // 12 characters of the first line, one line break and 16 of the second.
    EXPECT_EQ(text->characterCount(), 29);
    EXPECT_EQ(text->text(0, 7), "Problem");
    int start = 0, end = 0;
    // The second line starts at 12 + 1 = 13, so offset 20 falls inside it. The text is trimmed so
    // that the check holds whether or not the line break is counted as part of the line.
    EXPECT_EQ(text->textAtOffset(20, QAccessible::LineBoundary, &start, &end).trimmed(),
              "A) gone  B) went");
    EXPECT_EQ(start, 13);

    // Characters stand inside the area on the screen, and are found again there.
    const QRect onScreen(area.box->mapToGlobal(QPoint(0, 0)), area.box->size());
    // Offset 15 is the third character of the second line, so its rectangle must lie lower than
    // that of offset 0.
    const QRect first = text->characterRect(0), later = text->characterRect(15);
    EXPECT_TRUE(onScreen.contains(first)) << first.x() << "," << first.y();
    EXPECT_TRUE(onScreen.contains(later));
    EXPECT_GT(later.top(), first.top());
    // The way back from a point to an offset must agree with characterRect; the centre is used to
    // stay clear of the edges shared with neighbours.
    EXPECT_EQ(text->offsetAtPoint(later.center()), 15);
    EXPECT_EQ(text->selectionCount(), 0);

    // Offset 2 is in the upright first line and offset 20 in the italic second one. The italic run
    // goes from 13 up to, but not including, 29.
    EXPECT_EQ(text->attributes(2, &start, &end).contains("font-style:italic"), false);
    EXPECT_TRUE(text->attributes(20, &start, &end).contains("font-style:italic"));
    EXPECT_EQ(start, 13);
    EXPECT_EQ(end, 29);
}

TEST_F(PictureBoxAccessible, PicturesAreNamedButtonsPressAndPlainPicturesStayOutOfTheTree) {
    platform::FormDialog dialog(nullptr, platform::FormDialog::Frame::FixedNoCaption);
    auto* picture = new platform::PictureBox(&dialog);
    picture->setAccessibleName("Score sign");
    auto* tool = new platform::PictureBox(&dialog);
    tool->SetAccessibleRole(QAccessible::Button);
    tool->setAccessibleName("Worked");
    auto* decoration = new platform::PictureBox(&dialog);
    // A picture without a role is only decoration, and the checks on the window's children below
    // expect it to be left out.
    decoration->SetAccessibleRole(QAccessible::NoRole);
    auto* ok = new QPushButton("OK", &dialog);

    QAccessibleInterface* pictureIface = QAccessible::queryAccessibleInterface(picture);
    EXPECT_EQ(pictureIface->role(), QAccessible::Graphic);
    EXPECT_EQ(pictureIface->text(QAccessible::Name), "Score sign");
    // A picture has no text to walk through, so it offers no text interface, only its name.
    EXPECT_EQ(pictureIface->textInterface(), nullptr);

    QAccessibleInterface* toolIface = QAccessible::queryAccessibleInterface(tool);
    EXPECT_EQ(toolIface->role(), QAccessible::Button);
    ASSERT_NE(toolIface->actionInterface(), nullptr);
    EXPECT_TRUE(toolIface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Pressing through accessibility must give the same signal as a real click, and exactly once,
    // since the program acts on that signal.
    QSignalSpy clicks(tool, &platform::PictureBox::clicked);
    toolIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    std::vector<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i)
        children.push_back(window->child(i)->object());
    // The children keep the order of their creation with the decoration skipped, so the OK button
    // has index 2, not 3.
    EXPECT_EQ(children, (std::vector<QObject*>{picture, tool, ok}));
    EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(ok)), 2);
    // The index lookup must leave out the same widgets as the child list, or a screen reader would
    // get two different trees.
    EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(decoration)), -1);
}

TEST_F(PictureBoxAccessible, AnAlertWindowIsAnAlert) {
    platform::FormDialog dialog(nullptr, platform::FormDialog::Frame::FixedNoCaption);
    // The same kind of window reports the Dialog role unless it is marked as an alert.
    dialog.SetAlert(true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::AlertMessage);
}

} // namespace
