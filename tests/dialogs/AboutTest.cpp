/*
 * Checks the About box in two parts: the texts SystemFigures makes from given flags and bytes, and
 * the real box as ShowAboutBox opens it. The caller's QPointer links the calls: a second
 * ShowAboutBox with it returns the same box, and it turns null once the box is deleted. Deletion
 * is deferred, so each test delivers the DeferredDelete events itself before looking at the
 * pointer.
 */
#include "CloseRequest.h"
#include "TopLevels.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutFigures.h"
#include "platform/SystemInfo.h"
#include "platform/qt/Geometry.h"
#include "shared/Version.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::ShownTopLevels;

namespace {

// A label that is not found gives a text naming it, so a failed comparison shows which one was
// wanted instead of crashing.
QString LabelText(QWidget* box, const char* name) {
    auto* label = box->findChild<QLabel*>(name);
    return label ? label->text() : QString("(no %1)").arg(name);
}

} // namespace

TEST(AboutFigures, ModeMemoryAndCoprocessor) {
    // Flag 32 selects the Enhanced text and 1024 the coprocessor's "Present". Bytes are divided by
    // 1024 and rounded down: 3145728 + 1023 still gives 3072 KB, and 1023 gives 0 KB.
    struct Case {
        uint32_t flags;
        uint64_t bytes;
        const char *info, *values;
    } cases[] = {
        {32 | 1024, 3145728,
         "386 Enhanced Mode\r\nFree Memory:\r\nMath Co-processor:", "\r\n3072 KB\r\nPresent"},
        {32, 3145728 + 1023,
         "386 Enhanced Mode\r\nFree Memory:\r\nMath Co-processor:", "\r\n3072 KB\r\nNone"},
        {1024 | 16, 1023,
         "Standard Mode\r\nFree Memory:\r\nMath Co-processor:", "\r\n0 KB\r\nPresent"},
        // No 32-bit limit on the figure: 16 GB and 5 TB.
        {32 | 1024, 17179869184ull, nullptr, "\r\n16777216 KB\r\nPresent"},
        {32 | 1024, 5497558138880ull, nullptr, "\r\n5368709120 KB\r\nPresent"},
    };
    for (const Case& c : cases) {
        AboutFigures figures = SystemFigures(c.flags, c.bytes);
        // A null info marks a row that is there for the memory figure alone.
        if (c.info) {
            EXPECT_EQ(figures.info, c.info) << c.flags;
        }
        EXPECT_EQ(figures.values, c.values) << c.bytes;
    }
}

TEST(AboutBox, ModelessCentredWithTheTextsAndTheRunningSystem) {
    QPointer<AboutBox> open;
    AboutBox* box = ShowAboutBox(open);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), "About Tolmera 2");
    // Half of what the box leaves free of the screen, in twips. Dividing by 2.0 keeps an odd
    // twip's half until the conversion to pixels.
    EXPECT_EQ(box->pos(),
              QPoint(platform::TwipsToPixelsX((platform::ScreenWidthTwips() - 6615) / 2.0),
                     platform::TwipsToPixelsY((platform::ScreenHeightTwips() - 4530) / 2.0)));
    EXPECT_EQ(LabelText(box, "Lbl_IconWorks"),
              QString("Tolmera 2  version ") + tolmera::VersionText);
    for (const char* name : {"Lbl_Version", "Label1", "Label3", "Label2"})
        EXPECT_FALSE(LabelText(box, name).isEmpty()) << name;
    // SystemFigures separates lines with \r\n, but the labels must hold plain \n.
    EXPECT_EQ(LabelText(box, "Lbl_Info"), "386 Enhanced Mode\nFree Memory:\nMath Co-processor:");
    QString values = LabelText(box, "Lbl_InfoValues");
    // The figure differs from host to host, so the pattern fixes the text around it and captures
    // the digits.
    QRegularExpressionMatch kb = QRegularExpression("^\\n(\\d+) KB\\nPresent$").match(values);
    ASSERT_TRUE(kb.hasMatch()) << values.toStdString();
    // The host's memory moves a little between two looks.
    double shownKb = kb.captured(1).toDouble();
    double nowKb = static_cast<double>(platform::GetFreeSpace() / 1024);
    EXPECT_GT(shownKb, 0);
    EXPECT_NEAR(shownKb, nowKb, nowKb * 0.2);
    // hasFocus() needs the window to be active, which it may not be in a test run; focusWidget()
    // then tells which control would get the keys.
    EXPECT_TRUE(box->findChild<QPushButton*>("Cmd_OK")->hasFocus() ||
                box->focusWidget() == box->findChild<QPushButton*>("Cmd_OK"));

    // A second use only brings the open box to the front.
    EXPECT_EQ(ShowAboutBox(open), box);
    EXPECT_EQ(ShownTopLevels<AboutBox>().size(), 1u);

    box->findChild<QPushButton*>("Cmd_OK")->click();
    // The event loop is not running here, so the pending deletion is delivered by hand. After this
    // line box may no longer be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(ShownTopLevels<AboutBox>().empty());
}

TEST(AboutBox, EscapeAndACloseRequestAreOK) {
    // Both ways must end as the OK button does, with the box deleted and not merely hidden.
    const std::function<void(QWidget*)> closes[] = {
        [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); },
        testsupport::RequestClose,
    };
    for (const auto& close : closes) {
        QPointer<AboutBox> open;
        ShowAboutBox(open);
        ASSERT_FALSE(open.isNull());
        QApplication::setActiveWindow(open);
        // The QPointer converts to a plain pointer for the call and is null afterwards if the box
        // has gone.
        close(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull());
        EXPECT_TRUE(ShownTopLevels<AboutBox>().empty());
    }
}
