// The rules for windows natively on Wayland, on the offscreen platform: which part of a window
// takes pointer input, and where the activation of a blocked window goes.
#include "platform/qt/WaylandWindows.h"
#include "ModalDriver.h"
#include "Waits.h"
#include "platform/qt/FormDialog.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using platform::WaylandInputRegion;
using testsupport::WaitMs;

const QMargins TitleBar(3, 30, 3, 3);
const QSize Window(600, 300); // a surface of 606 x 333
// The centres of Qt's boxes in that surface's title bar.
const QPoint CloseBox(589, 15), MaximizeBox(566, 15), MinimizeBox(543, 15);

TEST(WaylandWindows, OnlyTheBoxesTheFrameGivesTakeClicks) {
    QRegion none = WaylandInputRegion(Window, TitleBar, false, false, false);
    EXPECT_FALSE(none.contains(MinimizeBox));
    EXPECT_FALSE(none.contains(MaximizeBox));
    for (QPoint kept :
         {CloseBox, QPoint(300, 15), QPoint(1, 1), QPoint(605, 332), QPoint(300, 200)})
        EXPECT_TRUE(none.contains(kept)) << kept.x() << "," << kept.y();

    QRegion minimizeOnly = WaylandInputRegion(Window, TitleBar, false, true, false);
    EXPECT_TRUE(minimizeOnly.contains(MinimizeBox));
    EXPECT_FALSE(minimizeOnly.contains(MaximizeBox));
    // Both boxes: the whole surface, as Qt has it without a mask.
    EXPECT_TRUE(WaylandInputRegion(Window, TitleBar, false, true, true).isEmpty());
}

TEST(WaylandWindows, ABlockedWindowTakesNoInputAnywhere) {
    QRegion blocked = WaylandInputRegion(Window, TitleBar, true, true, true);
    EXPECT_FALSE(blocked.isEmpty()); // an empty mask would be the whole surface
    EXPECT_FALSE(blocked.intersects(QRect(QPoint(0, 0), Window.grownBy(TitleBar))));
}

// Counts the activations of a window.
class Activations : public QObject {
  public:
    explicit Activations(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
};

TEST(WaylandWindows, ABlockedWindowActivatedHandsTheActivationToTheModalWindow) {
    platform::InstallWaylandWindowRules();
    QWidget main;
    main.resize(400, 300);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, WaitMs));
    EXPECT_TRUE(main.windowHandle()->mask().isEmpty());

    platform::FormDialog dialog(&main, platform::FormDialog::Frame::Fixed);
    dialog.resize(200, 100);
    bool handedBack = false;
    QRegion mainWhileBlocked;
    testsupport::WhenModal([&](QWidget* modal) {
        mainWhileBlocked = main.windowHandle()->mask();
        Activations activations(&main);
        // As a compositor does on a click or a window switcher's choice.
        main.activateWindow();
        handedBack = QTest::qWaitFor(
            [&] { return activations.count > 0 && QApplication::activeWindow() == modal; }, WaitMs);
        dialog.CloseForm();
    });
    dialog.exec();
    EXPECT_TRUE(handedBack);
    EXPECT_FALSE(mainWhileBlocked.isEmpty());
    EXPECT_FALSE(mainWhileBlocked.intersects(QRect(QPoint(0, 0), main.size())));
    // Unblocked, the whole window takes input again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.windowHandle()->mask().isEmpty(); }, WaitMs));
}

} // namespace
