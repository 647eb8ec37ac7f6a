/*
 * Sends help requests through platform::WinHelp and checks the page text, title and buttons of the
 * window that answers. The fixture copies two help files onto a temporary C: drive and registers
 * its own viewer as the help service, so a WinHelp call in a test ends in a window the test can
 * read through that viewer. The registration outlives a single call, so the fixture takes it back
 * when the test is over. Links are followed by finding their target by visible text and emitting
 * the browser's signal in place of a mouse click.
 */
#include "platform/qt/HelpViewer.h"
#include "TempDrives.h"
#include "TopLevels.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::HelpViewer;
using platform::HelpWindow;
using testsupport::TempDrives;

namespace {

// The sample course's help files, copied into C:\COURSE.
class CourseHelpViewer : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the drives exist when the files are written
    // and the viewer is complete when it is registered.
    CourseHelpViewer() {
        for (const char* name : {"TOLMERA2.HLP", "TOLMERA.HLP"})
            TempDrives::WriteFile(
                drives.Course() / name,
                TempDrives::ReadFile(testsupport::SourcePath(std::string("course/help/") + name)));
        platform::SetHelpService(&viewer);
    }
    // The service is cleared first because the viewer is a member and dies right after this body;
    // a pointer left registered would dangle. Deleting the window is harmless in a test that
    // opened none, as deleting null does nothing.
    ~CourseHelpViewer() override {
        platform::SetHelpService(nullptr);
        delete viewer.Window();
    }

    // Dereferences the window, so a WinHelp call must have opened one before this is used.
    QString Text() const { return viewer.Window()->Browser()->document()->toPlainText(); }

    // The target of the link with this text on the page shown.
    QUrl LinkOf(const QString& text) const {
        QTextDocument* page = viewer.Window()->Browser()->document();
        // A fragment is a run of text in one character format, so a link counts as found only when
        // its whole run equals the text, not when it merely contains it.
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == text)
                    return QUrl(it.fragment().charFormat().anchorHref());
        // An empty URL stands for a link that is not on the page.
        return {};
    }

    TempDrives drives;
    HelpViewer viewer;
};

// The order matters: entry n is the topic expected for context number n, so number 2 must open
// "The Study Panels".
const char* kTopics[] = {"Tolmera 2 Help: Contents", "The Problem Window", "The Study Panels",
                         "Your Score and the Problem Listing",
                         "Saving, Resuming, Your Name, and Sound"};

} // namespace

TEST_F(CourseHelpViewer, FinderShowsTheTopicListAndATopicOpensFromIt) {
    platform::WinHelp("C:\\COURSE\\TOLMERA2.HLP", platform::HELP_FINDER, 0);
    HelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    QString text = Text();
    EXPECT_TRUE(text.startsWith("Help Topics")) << text.toStdString();
    for (const char* topic : kTopics)
        EXPECT_TRUE(text.contains(topic)) << topic;
    EXPECT_TRUE(text.contains("The chapter videos"));
    EXPECT_TRUE(text.contains("Printing the problem listing"));
    EXPECT_TRUE(window->windowTitle().startsWith("Tolmera 2 Help"));

    // The links of the list lead into the document.
    emit window->Browser()->anchorClicked(LinkOf("The chapter videos"));
    EXPECT_EQ(window->TopLine(), "The chapter videos");
    EXPECT_TRUE(Text().contains("Answer"));
    // The button is looked up by its object name, not its caption, so renaming the object breaks
    // this test.
    window->findChild<QPushButton*>("HelpTopics")->click();
    EXPECT_TRUE(Text().startsWith("Help Topics"));
    // The target is looked up only after the list is back, since LinkOf searches just the page now
    // shown.
    emit window->Browser()->anchorClicked(LinkOf(kTopics[0]));
    EXPECT_EQ(window->TopLine(), kTopics[0]);
}

TEST_F(CourseHelpViewer, ContextGoesToTheTopicOfItsNumber) {
    for (uint32_t n = 0; n < 4; ++n) {
        platform::WinHelp("C:\\COURSE\\TOLMERA.HLP", platform::HELP_CONTEXT, n);
        ASSERT_NE(viewer.Window(), nullptr);
        EXPECT_EQ(viewer.Window()->TopLine(), kTopics[n]) << n;
        EXPECT_EQ(viewer.Window()->windowTitle(), "Tolmera 2 Help (Windows 3.1)");
    }
    // A relative name is taken from the current directory.
    platform::WinHelp("tolmera.hlp", platform::HELP_CONTEXT, 2);
    EXPECT_EQ(viewer.Window()->TopLine(), kTopics[2]);

    // A number without a topic still gives a useful page: the message comes together with the
    // topic titles, of which the last is checked here.
    platform::WinHelp("C:\\COURSE\\TOLMERA.HLP", platform::HELP_CONTEXT, 9);
    EXPECT_TRUE(Text().contains("no topic for context number 9"));
    EXPECT_TRUE(Text().contains(kTopics[4]));
}

TEST_F(CourseHelpViewer, UsingHelpNeedsNoHelpFile) {
    // An empty name, a file in a missing directory and a real file must all lead to the same page.
    for (const char* file : {"", "C:\\NOWHERE\\TOLMERA2.HLP", "C:\\COURSE\\TOLMERA2.HLP"}) {
        platform::WinHelp(file, platform::HELP_HELPONHELP, 0);
        ASSERT_NE(viewer.Window(), nullptr);
        EXPECT_EQ(viewer.Window()->windowTitle(), "Using Help") << file;
        EXPECT_TRUE(Text().startsWith("Using Help")) << file;
        EXPECT_TRUE(Text().contains("Help Topics")) << file;
    }
}

TEST_F(CourseHelpViewer, MissingOrEmptyFileNameIsSaidPlainly) {
    platform::WinHelp("", platform::HELP_FINDER, 0);
    EXPECT_TRUE(Text().startsWith("Help file not found"));
    EXPECT_TRUE(Text().contains("No help file was named"));
    platform::WinHelp("C:\\COURSE\\MISSING.HLP", platform::HELP_CONTEXT, 1);
    EXPECT_TRUE(Text().contains("Cannot find the help file C:\\COURSE\\MISSING.HLP"));
    // With no document loaded there is no topic list to go back to, so the button is disabled.
    EXPECT_FALSE(viewer.Window()->findChild<QPushButton*>("HelpTopics")->isEnabled());
    platform::WinHelp("Q:\\TOLMERA2.HLP", platform::HELP_FINDER, 0);
    EXPECT_TRUE(Text().contains("Cannot find the help file Q:\\TOLMERA2.HLP"));
}

TEST_F(CourseHelpViewer, OneWindowReusedUntilItIsClosed) {
    platform::WinHelp("C:\\COURSE\\TOLMERA2.HLP", platform::HELP_FINDER, 0);
    // The QPointer turns null when the window is destroyed, which lets the test tell a deleted
    // window from one that is only hidden.
    QPointer<HelpWindow> first = viewer.Window();
    platform::WinHelp("C:\\COURSE\\TOLMERA2.HLP", platform::HELP_CONTEXT, 1);
    EXPECT_EQ(viewer.Window(), first.data());
    EXPECT_EQ(testsupport::TopLevels<HelpWindow>().size(), 1u);

    first->close();
    // No event loop runs here, so the deletion that closing has posted must be carried out by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    platform::WinHelp("C:\\COURSE\\TOLMERA2.HLP", platform::HELP_FINDER, 0);
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
}
