/*
 * Drives the print dialog through its keys and buttons and looks at what reaches the PDF file.
 * Each case builds a new lesson, points TOLMERA_PRINT_TO at a file in its temporary tree,
 * registers the act to perform with WhenModal and then runs showPrintDialog. The act happens while
 * the dialog is open; whether the file exists, and which problems it holds, is checked after the
 * dialog has closed.
 */
#include "ChildControl.h"
#include "CloseRequest.h"
#include "ModalDriver.h"
#include "PrintFixtures.h"
#include "Recorders.h"
#include "dialogs/DialogActions.h"
#include "platform/qt/MousePointer.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmera;
using dialogsprint::PdfText;
using dialogsprint::PrintCourse;
using dialogsprint::PrintTo;
using testsupport::Child;
namespace fs = std::filesystem;

namespace {

// A key pressed while the control has the focus.
void KeyOn(QWidget* window, const char* control, Qt::Key key) {
    // The focus is set first because the same key can act differently by control: Return prints
    // from Command1 but does nothing visible on Option3D1_1.
    QWidget* widget = Child<QWidget>(window, control);
    widget->setFocus();
    QTest::keyClick(widget, key);
}

// allProblems counts only when printed is true, since a cancelled dialog leaves no file to read.
struct PrintDialogCase {
    const char* name;
    std::function<void(QWidget*)> act;
    bool printed;
    bool allProblems;
};

TEST(PrintIt, KeysAndButtonsPrintOrCancel) {
    // These helpers return the act to be run later. They capture the control's name by value; it
    // is a string literal, so the pointer stays valid.
    auto key = [](const char* control, Qt::Key k) {
        return [control, k](QWidget* window) { KeyOn(window, control, k); };
    };
    auto click = [](const char* control) {
        return [control](QWidget* window) {
            QTest::mouseClick(Child<QPushButton>(window, control), Qt::LeftButton);
        };
    };
    // Selects This Problem before the act, because the dialog opens with All Problems chosen.
    auto thisProblemThen = [](std::function<void(QWidget*)> then) {
        return [then](QWidget* window) {
            Child<QRadioButton>(window, "Option3D1_0")->setChecked(true);
            then(window);
        };
    };
    const PrintDialogCase cases[] = {
        {"click on Print", click("Command1"), true, true},
        {"p on the Print button", key("Command1", Qt::Key_P), true, true},
        {"P on an option button", key("Option3D1_1", Qt::Key_P), true, true},
        {"This Problem, p on the Cancel button", thisProblemThen(key("Command2", Qt::Key_P)), true,
         false},
        {"This Problem, Enter on Print", thisProblemThen(key("Command1", Qt::Key_Return)), true,
         false},
        {"click on Cancel", click("Command2"), false, false},
        {"c on the Print button", key("Command1", Qt::Key_C), false, false},
        {"c on an option button", key("Option3D1_0", Qt::Key_C), false, false},
        {"Escape on an option button", key("Option3D1_1", Qt::Key_Escape), false, false},
        {"This Problem, a close request", thisProblemThen(testsupport::RequestClose), false, false},
    };
    for (const PrintDialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary tree is new for each case, so a PDF left by an earlier case cannot pass
        // for this one's.
        PrintCourse course;
        fs::path pdf = course.drives.Root() / "out.pdf";
        PrintTo to(pdf);
        testsupport::MessageRecorder messages;
        Actions actions;
        InstallNameAndPrintActions(actions, course.state);
        // Without this flag a dialog that never opened would skip the checks in the callback, and
        // a cancel case would still pass.
        bool shown = false;
        // Registered before the dialog is run, because the lines after Run see only a dialog that
        // is already closed.
        testsupport::WhenModal([&](QWidget* window) {
            shown = true;
            EXPECT_EQ(window->windowTitle(), "Print Problem(s)");
            EXPECT_FALSE(platform::HourglassShown());
            EXPECT_TRUE(Child<QRadioButton>(window, "Option3D1_1")->isChecked());
            EXPECT_EQ(Child<QRadioButton>(window, "Option3D1_1")->text(), "All Problems");
            EXPECT_EQ(Child<QRadioButton>(window, "Option3D1_0")->text(), "This Problem");
            for (const char* control : {"Frame3D1", "Command1", "Command2"})
                EXPECT_TRUE(window->rect().contains(Child<QWidget>(window, control)->geometry()))
                    << control << " is cut off";
            // Other keys leave it open.
            EXPECT_EQ(window->focusWidget(), Child<QWidget>(window, "Command1"));
            // Neither key may print or cancel here. The second call also puts the focus back on
            // Command1 before the case's own act.
            KeyOn(window, "Option3D1_1", Qt::Key_Return);
            KeyOn(window, "Command1", Qt::Key_X);
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(fs::exists(pdf));
            c.act(window);
            EXPECT_FALSE(window->isVisible());
        });
        tolmera::Run(actions.showPrintDialog, nullptr);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(platform::HourglassShown());
        EXPECT_TRUE(messages.shown.empty());
        // An ASSERT, so that PdfText is not asked to read a file that is missing.
        ASSERT_EQ(fs::exists(pdf), c.printed);
        if (c.printed) {
            std::string text = PdfText(pdf);
            // The current problem is 1, so problem 2 and the totals can appear only in a listing
            // of all problems.
            EXPECT_EQ(text.find("PROBLEM 2.") != std::string::npos, c.allProblems);
            EXPECT_EQ(text.find("TOTAL CORRECT") != std::string::npos, c.allProblems);
        }
    }
}

} // namespace
