/*
 * Tests the window where the student's name is entered, from the menu action to the record file
 * and the printed listing. NameFixture joins a temporary data directory and a ProgramState with
 * the installed actions; its Open runs a step while the modal window is up and returns once it has
 * closed. A usual test writes a record, loads it, opens the window, edits and leaves it, then
 * compares the name in the state with the bytes in the file. The load must come before Open, since
 * the box shows the name held in the state.
 */
#include "ChildControl.h"
#include "CloseRequest.h"
#include "ModalDriver.h"
#include "PrintFixtures.h"
#include "UserDataFixture.h"
#include "dialogs/DialogActions.h"
#include "dialogs/PrintListing.h"
#include "platform/FileFaults.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::Child;
using testsupport::TempDrives;
namespace fs = std::filesystem;

namespace {

// The base class is built first, so the state and the data directory are ready when the actions
// are installed on that state.
struct NameFixture : dialogsprint::UserDataFixture {
    NameFixture() { InstallNameAndPrintActions(actions, state); }
    // Opens the window from the menu's action and hands it to the step.
    void Open(std::function<void(QWidget*)> step) {
        // Guards against a window that does not open, in which case the step and all its checks
        // would be passed over.
        bool shown = false;
        testsupport::WhenModal([&](QWidget* window) {
            shown = true;
            step(window);
        });
        // The step is registered before this call because the call does not return until the modal
        // window closes.
        tolmera::Run(actions.enterName, nullptr);
        EXPECT_TRUE(shown);
    }
    Actions actions;
};

void TypeName(QLineEdit* text, const QString& name) {
    // Selecting everything and deleting it makes the typed name replace the old one instead of
    // being added to it.
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    // Key by key, each with the character it types, as a keyboard layout sends letters that
    // have no key code of their own.
    for (QChar c : name) {
        // Each event carries one UTF-16 unit as its text and no real key code, so the box must
        // take the letter from the text.
        QTest::sendKeyEvent(QTest::Press, text, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, text, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

TEST(UserName, SavesOnAClickOnEnterOnSaveAndOnEnterInTheNameBox) {
    const std::function<void(QWidget*)> saves[] = {
        [](QWidget* window) {
            QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
        },
        [](QWidget* window) {
            // The focus starts in the name box, and one Tab must lead to Save. Return then presses
            // that button.
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(window->focusWidget(), Child<QWidget>(window, "CommandSave"));
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        },
        [](QWidget* window) {
            // Qt tells Return on the main keys from Enter on the keypad, so the name box is tried
            // with both.
            QTest::keyClick(Child<QWidget>(window, "TextName"), Qt::Key_Return);
        },
        [](QWidget* window) { QTest::keyClick(Child<QWidget>(window, "TextName"), Qt::Key_Enter); },
    };
    for (const auto& save : saves) {
        NameFixture f;
        f.actions.loadUserRecord(); // no record yet
        f.Open([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), "Name");
            for (const char* control : {"TextName", "CommandSave", "CommandCancel"})
                EXPECT_TRUE(window->rect().contains(Child<QWidget>(window, control)->geometry()))
                    << control << " is cut off";
            auto* text = Child<QLineEdit>(window, "TextName");
            EXPECT_EQ(text->text(), "");
            EXPECT_EQ(window->focusWidget(), text);
            TypeName(text, "Smith, Ann");
            // Typing alone must not create the file; only the save does.
            EXPECT_FALSE(fs::exists(f.File()));
            save(window);
            EXPECT_FALSE(window->isVisible());
        });
        EXPECT_EQ(f.state.StudentName, "Smith, Ann");
        // Without an earlier record the first two lines are written empty, and the name is the
        // third.
        EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\nSmith, Ann\r\n");
        EXPECT_TRUE(f.messages.shown.empty());
    }
}

TEST(UserName, OpensWithTheRecordedNameAndTakesThirtyCharacters) {
    NameFixture f;
    // The name is on the third line. Its two leading blanks must survive, and the single byte E9
    // must show as the accented e.
    TempDrives::WriteFile(f.File(), "one\r\ntwo\r\n  Ren\xE9 Lee\r\n");
    f.actions.loadUserRecord();
    f.Open([&](QWidget* window) {
        auto* text = Child<QLineEdit>(window, "TextName");
        EXPECT_EQ(text->text(), QString::fromUtf8("  Ren\u00E9 Lee"));
        // Of 35 typed characters the box takes 30.
        TypeName(text, QString(35, 'x'));
        EXPECT_EQ(text->text(), QString(30, 'x'));
        QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
    });
    // The first two lines of the record come through the save unchanged.
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "one\r\ntwo\r\n" + std::string(30, 'x') + "\r\n");
}

TEST(UserName, CancelEscapeAndACloseRequestLeaveNameAndFileUnchanged) {
    const std::function<void(QWidget*)> cancels[] = {
        [](QWidget* window) {
            QTest::mouseClick(Child<QPushButton>(window, "CommandCancel"), Qt::LeftButton);
        },
        [](QWidget* window) {
            QTest::keyClick(Child<QWidget>(window, "TextName"), Qt::Key_Escape);
        },
        testsupport::RequestClose,
    };
    for (const auto& cancel : cancels) {
        NameFixture f;
        TempDrives::WriteFile(f.File(), "one\r\ntwo\r\nAnn\r\n");
        f.actions.loadUserRecord();
        f.Open([&](QWidget* window) {
            // The box must hold another name before the window is left; otherwise an accidental
            // save would not show in the file.
            TypeName(Child<QLineEdit>(window, "TextName"), "Someone else");
            cancel(window);
            EXPECT_FALSE(window->isVisible());
        });
        EXPECT_EQ(f.state.StudentName, "Ann");
        EXPECT_EQ(TempDrives::ReadFile(f.File()), "one\r\ntwo\r\nAnn\r\n");
    }
}

TEST(UserName, AStoredNameLongerThanThirtyIsKeptWholeAndTypingStopsAtThirty) {
    // Ten characters over the typing limit, as a record written elsewhere may hold.
    const std::string stored(40, 'n');
    NameFixture f;
    TempDrives::WriteFile(f.File(), "\r\n\r\n" + stored + "\r\n");
    f.actions.loadUserRecord();
    f.Open([&](QWidget* window) {
        auto* text = Child<QLineEdit>(window, "TextName");
        EXPECT_EQ(text->text().toStdString(), stored);
        // At its end the box takes nothing more; shortened, it still stops at 30.
        text->end(false);
        // At 40 characters both letters are refused. Backspace leaves 39, still over 30, so the
        // next x is refused too and 39 are saved.
        QTest::keyClicks(text, "xy");
        EXPECT_EQ(text->text().toStdString(), stored);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, "x");
        EXPECT_EQ(text->text().toStdString(), std::string(39, 'n'));
        QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
    });
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\n" + std::string(39, 'n') + "\r\n");

    // Saving without an edit must not cut the name to 30: all 40 characters go back to the file.
    NameFixture unedited;
    TempDrives::WriteFile(unedited.File(), "\r\n\r\n" + stored + "\r\n");
    unedited.actions.loadUserRecord();
    unedited.Open([&](QWidget* window) {
        QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
    });
    EXPECT_EQ(unedited.state.StudentName, stored);
    EXPECT_EQ(TempDrives::ReadFile(unedited.File()), "\r\n\r\n" + stored + "\r\n");
}

TEST(UserName, AFailedSaveKeepsTheNewNameForThisRun) {
    NameFixture f;
    TempDrives::WriteFile(f.File(), "\r\n\r\nAnn\r\n");
    f.actions.loadUserRecord();
    f.Open([&](QWidget* window) {
        TypeName(Child<QLineEdit>(window, "TextName"), "Bo");
        // The fault is set only now, after the load and the typing, so that it strikes the first
        // file step of the save. It is cleared straight after the click to keep later file work
        // unaffected.
        platform::SetFaultPlan({1, platform::ErrPermissionDenied});
        QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
        platform::ClearFaultPlan();
        EXPECT_FALSE(window->isVisible());
    });
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].title, "Save Name Error");
    EXPECT_EQ(f.messages.shown[0].text, "Permission denied");
    // The state already has the new name although the file still holds the old one.
    EXPECT_EQ(f.state.StudentName, "Bo");
    EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\nAnn\r\n");
}

// A name is typed, saved, read at the next start, shown in the box and printed as it was typed;
// one the Windows character set holds is stored in its bytes, as it always was.
TEST(UserName, ANameIsKeptWholeFromTheBoxToThePrintedListing) {
    // A character outside the Windows set is stored as byte 90 and four hex digits: U+015F becomes
    // 90 and "015F". Those inside take one byte, such as F6 or 92. The literals are split because
    // a \x escape swallows every hex digit after it; "\xDF" followed directly by e would be read
    // as one longer number.
    const struct {
        const char* typed;
        std::string stored;
    } names[] = {
        {"Ay\u015Fe \u0130nci Gr\u00F6\u00DFe", "Ay\x90"
                                                "015Fe \x90"
                                                "0130nci Gr\xF6\xDF"
                                                "e"},
        {"Ren\u00E9e O\u2019Brien \u2013 M\u00FCller", "Ren\xE9"
                                                       "e O\x92"
                                                       "Brien \x96 M\xFCller"},
    };
    for (const auto& name : names) {
        const QString typed = QString::fromUtf8(name.typed);
        NameFixture f;
        f.Open([&](QWidget* window) {
            TypeName(Child<QLineEdit>(window, "TextName"), typed);
            QTest::mouseClick(Child<QPushButton>(window, "CommandSave"), Qt::LeftButton);
        });
        EXPECT_EQ(TempDrives::ReadFile(f.File()), "\r\n\r\n" + name.stored + "\r\n");

        // The second fixture has its own directory and a fresh state, so the name can reach it
        // only through the copied file.
        NameFixture next; // the next start, on the same record
        TempDrives::WriteFile(next.File(), TempDrives::ReadFile(f.File()));
        next.actions.loadUserRecord();
        next.Open([&](QWidget* window) {
            // toStdString gives UTF-8, the form of the typed text, so the comparison covers every
            // character. Leaving by Cancel keeps this second window from writing.
            EXPECT_EQ(Child<QLineEdit>(window, "TextName")->text().toStdString(), name.typed);
            QTest::mouseClick(Child<QPushButton>(window, "CommandCancel"), Qt::LeftButton);
        });

        dialogsprint::PrintCourse course;
        // The course brings its own student name, so the one read from the record is put in its
        // place before printing.
        course.state.StudentName = next.state.StudentName;
        fs::path pdf = course.drives.Root() / "listing.pdf";
        dialogsprint::PrintTo to(pdf);
        PrintListing(course.state, true);
        EXPECT_NE(dialogsprint::PdfText(pdf).find("NAME: " + typed.toStdString()),
                  std::string::npos)
            << dialogsprint::PdfText(pdf);
    }
}

} // namespace
