// A message box under openbox is wide enough for its whole title in the title bar.
#include "ModalDriver.h"
#include "Waits.h"
#include "XWindows.h"
#include "platform/Messages.h"
#include "platform/qt/QtMessages.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using testsupport::WaitMs;

TEST(MessageBoxTitle, AShortTextLeavesTheWholeTitleInTheTitleBar) {
    platform::QtMessages messages;
    int width = 0, needed = 0;
    testsupport::WhenModal([&](QWidget* box) {
        EXPECT_TRUE(
            QTest::qWaitFor([box] { return desktop::FrameExtentsOf(box).size() == 4; }, WaitMs));
        std::vector<uint32_t> frame = desktop::FrameExtentsOf(box);
        uint32_t titleBar = frame.size() == 4 ? frame[2] : 0;
        // Openbox's own title face (sans, 8 points, bold), beside the window's icon and its
        // three buttons, each about as wide as the bar is high.
        QFont face("Sans", 8, QFont::Bold);
        needed = QFontMetrics(face).horizontalAdvance(box->windowTitle()) +
                 4 * static_cast<int>(titleBar);
        width = box->width();
        box->hide();
    });
    messages.Show("Disk full", "Save Lesson Error", platform::MB_ICONEXCLAMATION);
    EXPECT_GT(needed, 0);
    EXPECT_GE(width, needed);
}
