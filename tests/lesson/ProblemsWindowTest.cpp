/*
 * Drives the problem window through the actions that open it and checks what it shows, what it
 * stores in ProgramState and which files it leaves behind. The windows are modal, so a test first
 * arms a handler for the window to come and then triggers the action that opens it; RunLesson,
 * AnswerFeedback and AnswerPrompt wrap this order. A LessonCourse holds the lesson files and the
 * state of one run. The letters given to LessonWithKeys are the right answers, so "BCA" makes
 * three problems, and answer buttons 0 to 3 stand for A to D.
 */
#include "LessonUiFixtures.h"
#include "Recorders.h"
#include "Waits.h"
#include "dialogs/LessonDialogActions.h"
#include "lesson/LessonActions.h"
#include "lesson/Problems.h"
#include "panels/PanelActions.h"
#include "panels/PanelWindow.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <set>

using namespace tolmera;
using lessonui::Child;
using lessonui::ClickButton;
using lessonui::LessonCourse;
using lessonui::LessonWithKeys;
using lessonui::OnModal;

namespace {

// The feedback text varies, so a right answer is recognised by its phrase being one of these; any
// other phrase counts as wrong.
const std::set<std::string> kRightPhrases{"You're RIGHT!", "Way to GO!", "Good Job!",
                                          "Excellent!",    "Correct!",   "That's RIGHT!"};

// The problem window as the application opens it, with the score and the lesson prompt.
void InstallActions(Actions& actions, ProgramState& state) {
    InstallLessonActions(actions, state);
    InstallScoreAndPromptActions(actions, state);
}

// Opens the lesson through the main window's action and runs body on the problem window once
// it is shown; a window that body left open is closed afterwards so that the test goes on.
void RunLesson(LessonCourse& course, Actions& actions, std::function<void(Problems*)> body) {
    InstallActions(actions, course.state);
    // Must be armed before openLesson, because that call does not come back until the window has
    // closed. The handler holds its own copy of body.
    OnModal("Problems", [body](QWidget* window) {
        auto* problems = static_cast<Problems*>(window);
        body(problems);
        if (problems->isVisible())
            problems->CloseForm();
    });
    actions.openLesson(nullptr, "Section Test lesson");
}

// Runs act, which must open the feedback window; closes it with OK and says whether it was
// the right-answer feedback.
bool AnswerFeedback(const std::function<void()>& act) {
    // Stays empty if no feedback window opens, which the check after act reports. Without that
    // check a missing window would look like a wrong answer.
    std::string phrase;
    // The phrase is read before OK is clicked, while the label still exists. It is captured by
    // reference, so act has to open the window before it returns.
    OnModal("RightWrong", [&phrase](QWidget* window) {
        phrase = Child<QLabel>(window, "LabelResponse")->text().toStdString();
        ClickButton(window, "CommandOK");
    });
    act();
    EXPECT_FALSE(phrase.empty()) << "no feedback window";
    return kRightPhrases.count(phrase) == 1;
}

QString Instructions(Problems* window) {
    return Child<QLabel>(window, "InstructionsLabel0")->text();
}

QPushButton* Button(Problems* window, const char* name) {
    return Child<QPushButton>(window, name);
}

void Key(QWidget* target, char key) {
    // The case of the letter is passed on as given, so tests can send both 'b' and 'C'.
    QTest::keyClick(target, key);
}

TEST(ProblemsWindow, OpensWithTheLessonAndItsFirstProblem) {
    LessonCourse course(LessonWithKeys("BCA"));
    Actions actions;
    bool ran = false;
    RunLesson(course, actions, [&](Problems* window) {
        ran = true;
        EXPECT_EQ(window->windowTitle(), "Section Test lesson");
        EXPECT_EQ(Child<QLabel>(window, "TotalProblemsLabel")->text(), "Total Problems 3");
        EXPECT_TRUE(lessonui::ControlsFitIn(window));
        EXPECT_EQ(Instructions(window), "Instructions of problem 1");
        // The first problem has nothing before it, so Previous is hidden, while Next is visible
        // because problems 2 and 3 follow.
        EXPECT_FALSE(Button(window, "CommandPreviousProblem")->isVisible());
        EXPECT_TRUE(Button(window, "CommandNextProblem")->isVisible());
        EXPECT_EQ(window->focusWidget(), Button(window, "CommandANSWERKey0"));
        QStringList menu;
        for (QAction* entry : window->findChild<QMenuBar*>()->actions())
            menu << entry->text();
        // The position in this list is the number in the mnuOptions names: mnuOptions0 is Example,
        // mnuOptions5 Help and mnuOptions6 Exit. The tool bar has no Help, so its Exit is ToolBar5
        // and the two numberings part after Score.
        EXPECT_EQ(menu, QStringList({"&Example", "&Worked", "De&tails", "&Print", "&Score", "&Help",
                                     "E&xit"}));
    });
    EXPECT_TRUE(ran);
}

TEST(ProblemsWindow, AScreenReaderReadsTheProblemItsChoicesAndTheTools) {
    LessonCourse course(LessonWithKeys("BC"));
    Actions actions;
    RunLesson(course, actions, [](Problems* window) {
        auto* area = Child<platform::PictureBox>(window, "ProblemTextPicture");
        EXPECT_EQ(area->AccessibleRole(), QAccessible::StaticText);
        const QString choices = "A) one   B) two   C) three   D) four";
        // The picture is drawn, not made of labels, so its text is checked through what it reports
        // as printed: the problem text, a line break, then the choices on one line.
        EXPECT_EQ(area->Printed().Text(), "PROBLEM 1. The text of problem 1\n" + choices);
        // The one line of choices is split up, and each answer button describes itself with its
        // own part. Button 1, for example, has "B) two".
        const char* answers[] = {"A) one", "B) two", "C) three", "D) four"};
        for (int i = 0; i < 4; ++i) {
            QPushButton* answer = Button(window, qPrintable(QString("CommandANSWERKey%1").arg(i)));
            EXPECT_EQ(answer->accessibleDescription(), answers[i]);
        }
        // Moving on must replace the printed text, not add to it, so the comparison is with the
        // whole text of problem 2.
        QTest::keyClick(Button(window, "CommandANSWERKey0"), Qt::Key_PageDown);
        EXPECT_EQ(area->Printed().Text(), "PROBLEM 2. The text of problem 2\n" + choices);

        const char* tools[] = {"Example", "Worked", "Details", "Print", "Score", "Exit"};
        for (int i = 0; i < 6; ++i) {
            auto* tool = Child<platform::PictureBox>(window, QString("ToolBar%1").arg(i));
            EXPECT_EQ(tool->AccessibleRole(), QAccessible::Button);
            EXPECT_EQ(tool->accessibleName(), tools[i]);
        }
    });
}

TEST(ProblemsWindow, ProblemTextIsPrintedOnItsRow) {
    // One line of text sits on row 4 of 7, that is 40 units (42 pixels) down.
    std::vector<std::string> lines = {"INSTRUCTIONS  Read", "EXAMPLE  e",
                                      "DETAIL  d",          lessonui::PROBLEM + " 1. One line",
                                      "WORKED  w",          lessonui::ANSWER + " A"};
    LessonCourse course(lessonui::LessonBytes(lines));
    Actions actions;
    RunLesson(course, actions, [](Problems* window) {
        QImage image = Child<platform::PictureBox>(window, "ProblemTextPicture")->Image();
        // Both stay at -1 when nothing dark is drawn, and then the lower bound below fails, so an
        // empty picture cannot pass.
        int firstInk = -1, lastInk = -1;
        // Walks the picture row by row. A grey value under 96 counts as ink, well below the
        // background's 192. One dark pixel settles a row, hence the break; the first such row is
        // kept once and the last is overwritten each time.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 96) {
                    if (firstInk < 0)
                        firstInk = y;
                    lastInk = y;
                    break;
                }
        EXPECT_GE(firstInk, 42);
        // The ink must end within 25 pixels of the row's top, so text that spills onto a lower row
        // fails.
        EXPECT_LE(lastInk, 42 + 25);
        EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(192, 192, 192));
    });
}

TEST(ProblemsWindow, AnsweringByButtonAndByKey) {
    LessonCourse course(LessonWithKeys("BCA"));
    ProgramState& state = course.state;
    Actions actions;
    RunLesson(course, actions, [&](Problems* window) {
        // Wrong: the problem stays and the answer is kept.
        EXPECT_FALSE(AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey0"); }));
        EXPECT_EQ(state.CurrentProblem, 1);
        EXPECT_EQ(state.StudentAnswers[1], "A");
        EXPECT_EQ(Instructions(window), "Instructions of problem 1");

        // Right, by a small letter on an answer button: on to problem 2.
        QPushButton* a = Button(window, "CommandANSWERKey0");
        // The key goes to button A but the letter decides: 'b' is taken as answer B. It replaces
        // the wrong A stored before, and the focus then moves to button B.
        EXPECT_TRUE(AnswerFeedback([&] { Key(a, 'b'); }));
        EXPECT_EQ(state.StudentAnswers[1], "B");
        EXPECT_EQ(state.CurrentProblem, 2);
        EXPECT_EQ(Instructions(window), "Instructions of problem 2");
        EXPECT_EQ(window->focusWidget(), Button(window, "CommandANSWERKey1"));
        EXPECT_TRUE(Button(window, "CommandPreviousProblem")->isVisible());

        // A capital letter on the Next button answers, then the focus goes to its button.
        QPushButton* next = Button(window, "CommandNextProblem");
        next->setFocus();
        // Next has the focus, yet a letter still answers. Problem 3 is the last, so Next is
        // afterwards both hidden and disabled.
        EXPECT_TRUE(AnswerFeedback([&] { Key(next, 'C'); }));
        EXPECT_EQ(state.CurrentProblem, 3);
        EXPECT_EQ(window->focusWidget(), Button(window, "CommandANSWERKey2"));
        EXPECT_FALSE(next->isVisible());
        EXPECT_FALSE(next->isEnabled());

        // Right on the last problem: the feedback, and the problem stays.
        EXPECT_TRUE(AnswerFeedback([&] { Key(window->focusWidget(), 'a'); }));
        EXPECT_EQ(state.CurrentProblem, 3);
        EXPECT_EQ(Instructions(window), "Instructions of problem 3");

        // Other keys answer nothing.
        Key(window->focusWidget(), 'e');
        // The letter lies outside A to D, so the answer A stored for problem 3 must survive it.
        EXPECT_EQ(state.StudentAnswers[3], "A");
    });
}

TEST(ProblemsWindow, PageKeysAndButtonsMoveBetweenProblems) {
    LessonCourse course(LessonWithKeys("BCA"));
    ProgramState& state = course.state;
    Actions actions;
    RunLesson(course, actions, [&](Problems* window) {
        QPushButton* previous = Button(window, "CommandPreviousProblem");
        QPushButton* next = Button(window, "CommandNextProblem");
        QPushButton* a = Button(window, "CommandANSWERKey0");

        // On the first problem PgUp has nowhere to go and leaves CurrentProblem at 1.
        QTest::keyClick(a, Qt::Key_PageUp);
        EXPECT_EQ(state.CurrentProblem, 1);
        QTest::keyClick(a, Qt::Key_PageDown);
        EXPECT_EQ(state.CurrentProblem, 2);
        // After PgDn the focus is on Next, so pressing the key again goes on from there.
        EXPECT_EQ(window->focusWidget(), next);
        EXPECT_TRUE(previous->isVisible());
        QTest::keyClick(next, Qt::Key_PageDown);
        EXPECT_EQ(state.CurrentProblem, 3);
        EXPECT_EQ(Instructions(window), "Instructions of problem 3");
        EXPECT_FALSE(next->isVisible());

        // At the last problem PgDn on Previous does nothing; PgUp moves back.
        previous->setFocus();
        QTest::keyClick(previous, Qt::Key_PageDown);
        EXPECT_EQ(state.CurrentProblem, 3);
        QTest::keyClick(previous, Qt::Key_PageUp);
        EXPECT_EQ(state.CurrentProblem, 2);
        EXPECT_TRUE(next->isVisible() && next->isEnabled());

        // Previous, then a right answer: the lesson moves on from problem 1 to problem 2.
        QTest::mouseClick(previous, Qt::LeftButton);
        EXPECT_EQ(state.CurrentProblem, 1);
        EXPECT_EQ(Instructions(window), "Instructions of problem 1");
        EXPECT_FALSE(previous->isVisible());
        next->setFocus();
        QTest::keyClick(next, Qt::Key_PageUp);
        EXPECT_EQ(state.CurrentProblem, 1);
        // B is right for problem 1. The lesson goes on to problem 2, the one after the problem
        // shown, although problem 3 has been visited already.
        EXPECT_TRUE(AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey1"); }));
        EXPECT_EQ(state.CurrentProblem, 2);
        EXPECT_EQ(Instructions(window), "Instructions of problem 2");
        // Paging through a problem records no answer for it.
        EXPECT_TRUE(state.StudentAnswers[2].empty());

        // Enter and Space act as a click.
        QTest::keyClick(next, Qt::Key_Return);
        EXPECT_EQ(state.CurrentProblem, 3);
        // Problem 3 has the key A, so Space on button A is a right answer.
        EXPECT_TRUE(AnswerFeedback([&] { QTest::keyClick(a, Qt::Key_Space); }));
        EXPECT_EQ(state.StudentAnswers[3], "A");
    });
}

TEST(ProblemsWindow, AClickOnTheProblemTextOrThePanelHandsTheFocusToA) {
    LessonCourse course(LessonWithKeys("AC"));
    Actions actions;
    RunLesson(course, actions, [&](Problems* window) {
        // Qt gives the keyboard focus to a widget only while its window is the active one.
        QApplication::setActiveWindow(window);
        for (const char* area : {"ProblemTextPicture", "BackgroundPicture"}) {
            // Button C gets the focus anew in each pass. Otherwise the focus would already be on A
            // in the second pass, and that click would prove nothing.
            Button(window, "CommandANSWERKey2")->setFocus();
            QTest::mouseClick(Child<QWidget>(window, area), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(window->focusWidget(), Button(window, "CommandANSWERKey0")) << area;
        }
        // Enter now answers A, which is right, rather than acting on the button that had the
        // focus before.
        EXPECT_TRUE(
            AnswerFeedback([&] { QTest::keyClick(window->focusWidget(), Qt::Key_Return); }));
        EXPECT_EQ(course.state.StudentAnswers[1], "A");
    });
}

TEST(ProblemsWindow, EscapeLeavesTheWindowOpenAndExitClosesIt) {
    LessonCourse course(LessonWithKeys("BC"));
    Actions actions;
    bool stayedOpen = false, closedByExit = false;
    RunLesson(course, actions, [&](Problems* window) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        // Lets a close that was merely queued by Escape take effect before the window is looked
        // at.
        QApplication::processEvents();
        stayedOpen = window->isVisible();
        // Exit is the last menu entry. With no answer given no question comes up, so no prompt
        // handler is armed.
        window->findChild<QAction*>("mnuOptions6")->trigger();
        closedByExit = !window->isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closedByExit);
    // No answer changed: no question, and the resume file is written all the same.
    EXPECT_TRUE(std::filesystem::exists(course.DataFile("RESUMET2.DAT")));
    // The save file belongs to a Yes on "Save Lesson?", which was not asked here.
    EXPECT_FALSE(std::filesystem::exists(course.DataFile("LESST21.1")));
}

TEST(ProblemsWindow, ACloseRequestLeavesAsExitDoesWithItsQuestion) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "Yes" : "No");
        LessonCourse course(LessonWithKeys("BC"));
        Actions actions;
        std::string question;
        bool closed = false;
        RunLesson(course, actions, [&](Problems* window) {
            // A is wrong for problem 1, but it changes the answers, and that is what brings up the
            // question on leaving.
            EXPECT_FALSE(AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey0"); }));
            // Armed before close(), because the prompt appears later, while the wait below runs
            // the event loop.
            testsupport::WhenModalNamed("Lesson", [&](QWidget* prompt) {
                question = Child<QLabel>(prompt, "LabelLesson")->text().toStdString();
                ClickButton(prompt, save ? "CommandYes" : "CommandNo");
            });
            window->close();
            // The request is answered at once; the window's own way out follows.
            EXPECT_TRUE(window->isVisible());
            // Runs the event loop until the window is gone or the time is up. Checking straight
            // after close() would find it still open.
            closed =
                QTest::qWaitFor([window] { return !window->isVisible(); }, testsupport::WaitMs);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(question, "Save Lesson?");
        // The save file appears with Yes and not with No, whereas the resume file is written in
        // both cases.
        EXPECT_EQ(std::filesystem::exists(course.DataFile("LESST21.1")), save);
        EXPECT_TRUE(std::filesystem::exists(course.DataFile("RESUMET2.DAT")));
        EXPECT_EQ(course.state.StudentAnswers[1], "A");
    }
}

// Answers "Save Lesson?" (or "Resume Lesson?") with Yes or No.
void AnswerPrompt(const char* question, bool yes) {
    // Both values are captured by copy, because the handler runs after this function has returned.
    // The text behind question must last until then, which string literals do.
    OnModal("Lesson", [question, yes](QWidget* window) {
        EXPECT_EQ(Child<QLabel>(window, "LabelLesson")->text(), question);
        ClickButton(window, yes ? "CommandYes" : "CommandNo");
    });
}

// True when nothing is drawn on the picture: every pixel has the colour of the first.
bool Blank(const QImage& image) {
    // Comparing with the first pixel makes the check independent of the background colour. One
    // differing pixel is enough for false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// A lesson whose one problem fills every block, both graphs included.
std::string LessonWithEveryBlock() {
    // With each buffer and both graph lines filled, anything left over from this lesson would be
    // visible in the window or panels opened after it.
    return lessonui::LessonBytes({"INSTRUCTIONS  Instructions of problem 1", "EXAMPLE  An example",
                                  "GEXAMPLE y > 2X + 1", "DETAIL  A detail", "GDETAILS y <= -X - 3",
                                  lessonui::PROBLEM + " 1. The text of problem 1",
                                  "WORKED  The solution", lessonui::ANSWER + " B"});
}

TEST(ProblemsWindow, ALessonThatFailsToLoadShowsAndWritesNothingOfTheOneBefore) {
    std::string shortLesson = LessonWithKeys("BC");
    // Overwrites the first two characters, the count line's digits. The file then ends long before
    // the announced number of lines.
    shortLesson.replace(0, 2, "90"); // announces 90 lines, holds 15
    std::string tooManyProblems = "37\r\n";
    // The count line is right here. It is the number of problems that makes the load fail.
    for (int k = 1; k <= 37; ++k)
        tooManyProblems += lessonui::PROBLEM + "\r\n";
    const struct {
        const char* name;
        std::string lesson; // of section 2; empty: no such file
        const char* total;
    } cases[] = {
        {"missing file", "", "Total Problems 0"},
        {"shorter than its count line", shortLesson, "Total Problems 2"},
        {"37 problems", tooManyProblems, "Total Problems 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::MessageRecorder messages;
        LessonCourse course(LessonWithEveryBlock());
        // An empty text means that no file is written, which gives the missing file case.
        if (!c.lesson.empty())
            testsupport::TempDrives::WriteFile(course.drives.Course() / "CHAPTER1.2T", c.lesson);
        ProgramState& state = course.state;
        Actions actions;
        // The panels opened from the menu further down need these actions, which RunLesson does
        // not install.
        InstallPanelActions(actions, state);
        RunLesson(course, actions, [&](Problems* window) {
            // A is wrong for the only problem, whose key is B. The changed answer makes Exit ask,
            // and Yes writes both files, whose contents are kept for comparison.
            AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey0"); });
            AnswerPrompt("Save Lesson?", true);
            window->findChild<QAction*>("mnuOptions6")->trigger();
        });
        const std::string save = testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1"));
        const std::string resume =
            testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT"));
        // Five numbers, each with a blank before and after it, make 15 characters; the line end
        // brings 17 and the answer 18.
        ASSERT_EQ(resume.substr(0, 18), " 1  1  1  9  0 \r\nA");

        // The course and its state are kept and only the section changes, so the state still holds
        // the first lesson when the load fails.
        state.CurrentSection = 2;
        bool ran = false;
        RunLesson(course, actions, [&](Problems* window) {
            ran = true;
            EXPECT_EQ(Child<QLabel>(window, "TotalProblemsLabel")->text(), c.total);
            EXPECT_EQ(Instructions(window).toStdString(), "");
            EXPECT_EQ(Child<QLabel>(window, "InstructionsLabel1")->text().toStdString(), "");
            EXPECT_TRUE(Blank(Child<platform::PictureBox>(window, "ProblemTextPicture")->Image()));
            // Tools 0 to 2 are Example, Worked and Details, the entries that open a panel with
            // lesson text.
            for (int tool = 0; tool < 3; ++tool) {
                SCOPED_TRACE(tool);
                bool opened = false;
                // Takes whichever modal window comes up and then checks its type. If it is no
                // panel, ASSERT_NE leaves this handler at once.
                testsupport::WhenModal([&](QWidget* modal) {
                    auto* panel = qobject_cast<PanelWindow*>(modal);
                    ASSERT_NE(panel, nullptr);
                    opened = true;
                    EXPECT_TRUE(Blank(panel->TextArea()->Image()));
                    // The pointer may be null for a panel without a graph box, so it is tested
                    // before use.
                    if (panel->GraphBox()) {
                        EXPECT_FALSE(panel->GraphBox()->isVisible());
                    }
                    ClickButton(panel, "CommandExit");
                });
                window->findChild<QAction*>(QString("mnuOptions%1").arg(tool))->trigger();
                EXPECT_TRUE(opened);
            }
            // An answer is taken, but leaving asks nothing and writes nothing.
            AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey1"); });
            window->findChild<QAction*>("mnuOptions6")->trigger();
            EXPECT_FALSE(window->isVisible());
        });
        EXPECT_TRUE(ran);
        // The files must still match section 1's byte for byte. The extension of the save file is
        // the section number, so section 2 would have written LESST21.2.
        EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1")), save);
        EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT")), resume);
        EXPECT_FALSE(std::filesystem::exists(course.DataFile("LESST21.2")));
    }
}

TEST(ProblemsWindow, ExitSavesOnYesAndTheLessonResumesFromTheSaveFile) {
    LessonCourse course(LessonWithKeys("BCA"));
    ProgramState& state = course.state;
    Actions actions;
    RunLesson(course, actions, [&](Problems* window) {
        // B is right and leads to problem 2. D is wrong there, so the lesson is left on problem 2
        // with the answers B and D.
        AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey1"); });
        AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey3"); });
        AnswerPrompt("Save Lesson?", true);
        window->findChild<QAction*>("mnuOptions6")->trigger();
        EXPECT_FALSE(window->isVisible());
    });
    std::string answers = "B\r\nD\r\n";
    // The file has a line for each of the SavedAnswerCount answers. Problems without an answer
    // give empty lines.
    for (int k = 3; k <= SavedAnswerCount; ++k)
        answers += "\r\n";
    EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1")),
              " 2  16  0 \r\n" + answers);
    // The resume file repeats the save file's numbers and answers and puts two more numbers in
    // front.
    EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT")),
              " 1  1  2  16  0 \r\n" + answers);

    // Opening the lesson again offers the saved lesson.
    state.StudentAnswers[1].clear();
    bool resumed = false;
    InstallActions(actions, state);
    OnModal("Lesson", [&](QWidget* prompt) {
        EXPECT_EQ(Child<QLabel>(prompt, "LabelLesson")->text(), "Resume Lesson?");
        ClickButton(prompt, "CommandYes");
        // Armed inside the prompt's handler, because the problem window opens only after the
        // prompt has been answered.
        OnModal("Problems", [&](QWidget* w) {
            auto* window = static_cast<Problems*>(w);
            resumed = true;
            EXPECT_EQ(state.CurrentProblem, 2);
            EXPECT_EQ(state.StudentAnswers[1], "B");
            EXPECT_EQ(state.StudentAnswers[2], "D");
            EXPECT_EQ(Instructions(window), "Instructions of problem 2");
            EXPECT_TRUE(Button(window, "CommandPreviousProblem")->isVisible());
            // Nothing changed since the saved lesson was loaded: no question on leaving.
            window->findChild<QAction*>("mnuOptions6")->trigger();
            EXPECT_FALSE(window->isVisible());
            // Closes a window that Exit failed to close. Otherwise openLesson would not return and
            // the test would hang.
            if (window->isVisible())
                window->CloseForm();
        });
    });
    actions.openLesson(nullptr, "Section Test lesson");
    EXPECT_TRUE(resumed);
}

TEST(ProblemsWindow, NoOnBothQuestions) {
    LessonCourse course(LessonWithKeys("BCA"));
    // A save file left on problem 3 with the answers B and C. After No the lesson must start at
    // problem 1 with no answers.
    testsupport::TempDrives::WriteFile(course.DataFile("LESST21.1"),
                                       " 3  20  0 \r\nB\r\nC\r\n" + std::string(28 * 2, '\n'));
    ProgramState& state = course.state;
    Actions actions;
    InstallActions(actions, state);
    bool ran = false;
    // The prompt comes first; the window is shown once it is answered.
    OnModal("Lesson", [&](QWidget* prompt) {
        ClickButton(prompt, "CommandNo");
        OnModal("Problems", [&](QWidget* w) {
            auto* window = static_cast<Problems*>(w);
            ran = true;
            EXPECT_EQ(state.CurrentProblem, 1);
            EXPECT_TRUE(state.StudentAnswers[1].empty());
            AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey2"); });
            // The second No: the changed answer C is not to be written into the save file.
            AnswerPrompt("Save Lesson?", false);
            window->findChild<QAction*>("mnuOptions6")->trigger();
            EXPECT_FALSE(window->isVisible());
        });
    });
    actions.openLesson(nullptr, "Section Test lesson");
    EXPECT_TRUE(ran);
    // The old save file is left as it was; the resume file holds the new answer.
    EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1")).substr(0, 13),
              " 3  20  0 \r\nB");
    EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT")).substr(0, 20),
              " 1  1  1  9  0 \r\nC\r\n");
}

TEST(ProblemsWindow, WithoutDataDirectoryNothingIsOfferedOrWritten) {
    LessonCourse course(LessonWithKeys("BC"));
    testsupport::TempDrives::WriteFile(course.DataFile("LESST21.1"), " 2  16  0 \r\n");
    // The save file is on disk, but without a directory in the state it is not looked for.
    // RunLesson arms no handler for "Resume Lesson?", so the window has to open directly.
    course.state.DataDirectory.clear();
    testsupport::MessageRecorder messages;
    Actions actions;
    bool ran = false;
    RunLesson(course, actions, [&](Problems* window) {
        ran = true;
        EXPECT_EQ(course.state.CurrentProblem, 1);
        AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey1"); });
        // Answers changed: the question is asked, but Yes writes nothing.
        AnswerPrompt("Save Lesson?", true);
        window->findChild<QAction*>("mnuOptions6")->trigger();
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(std::filesystem::exists(course.DataFile("RESUMET2.DAT")));
    EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1")), " 2  16  0 \r\n");
    // The lesson is left without a message even though Yes was given and nothing was saved.
    EXPECT_TRUE(messages.shown.empty());
}

// The cell of the tool bar bitmap, as the tool bar button shows it.
QImage Cell(int index) {
    QImage strip(":/art/toolbar.png");
    // The bitmap has two rows of six cells. Cells 0 to 5 are the raised buttons and cells 6 to 11
    // the same buttons pressed.
    int w = strip.width() / 6, h = strip.height() / 2;
    // Cell 10, for instance, is column 10 % 6 = 4 in row 10 / 6 = 1, the pressed Score button.
    return strip.copy((index % 6) * w, (index / 6) * h, w, h)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool Shows(Problems* window, int button, int cell) {
    return lessonui::ShowsPicture(
        Child<platform::PictureBox>(window, QString("ToolBar%1").arg(button))->Image(), Cell(cell),
        QColor(224, 224, 224));
}

TEST(ProblemsWindow, ToolsShowTheirPressedPictureWhileActing) {
    LessonCourse course(LessonWithKeys("BCA"));
    Actions actions;
    std::vector<std::string> calls;
    auto hook = [&](const char* name, int button, int cell) {
        return [&calls, name, button, cell](QWidget* parent) {
            calls.push_back(name);
            auto* window = static_cast<Problems*>(parent);
            EXPECT_EQ(parent->objectName(), "Problems");
            EXPECT_TRUE(Shows(window, button, cell)) << name;
        };
    };
    // Set before RunLesson installs the lesson and score actions; the calls expected at the end
    // show that these hooks stay in place.
    actions.showExamples = hook("examples", 0, 6);
    actions.showWorked = hook("worked", 1, 7);
    actions.showDetails = hook("details", 2, 8);
    actions.showPrintDialog = hook("print", 3, 9);
    // The help action receives a topic but no window, so the window is handed over through this
    // pointer. It is set before help is chosen.
    Problems* shown = nullptr;
    actions.showHelpTopic = [&calls, &shown](int topic) {
        calls.push_back("help " + std::to_string(topic));
        // Help has no button: every button stays up.
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(Shows(shown, i, i)) << i;
    };
    RunLesson(course, actions, [&](Problems* window) {
        shown = window;
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(Shows(window, i, i)) << i;
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(Child<platform::PictureBox>(window, QString("ToolBar%1").arg(i)),
                              Qt::LeftButton);
        // The menu entry must press the tool bar button just as a click does: the worked hook
        // checks button 1 again on this call.
        window->findChild<QAction*>("mnuOptions1")->trigger();
        window->findChild<QAction*>("mnuOptions5")->trigger();
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(Shows(window, i, i)) << i;

        // The score button shows its pressed picture while the score is open.
        AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey1"); });
        AnswerFeedback([&] { ClickButton(window, "CommandANSWERKey0"); });
        OnModal("Score", [window](QWidget* score) {
            EXPECT_TRUE(Shows(window, 4, 10));
            EXPECT_EQ(Child<QLabel>(score, "LabelRight")->text(), "1");
            EXPECT_EQ(Child<QLabel>(score, "LabelWrong")->text(), "1");
            EXPECT_EQ(Child<QLabel>(score, "LabelPercentage")->text(), "50%");
            ClickButton(score, "OKCommand");
        });
        QTest::mouseClick(Child<platform::PictureBox>(window, "ToolBar4"), Qt::LeftButton);
        // With the score closed the button must be raised again, cell 4 instead of 10.
        EXPECT_TRUE(Shows(window, 4, 4));

        // The last button ends the lesson.
        AnswerPrompt("Save Lesson?", false);
        QTest::mouseClick(Child<platform::PictureBox>(window, "ToolBar5"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    });
    // Worked appears twice, once from its button and once from the menu. Score and Exit are
    // missing because they ran the installed actions, not hooks.
    EXPECT_EQ(calls, (std::vector<std::string>{"examples", "worked", "details", "print", "worked",
                                               "help 1"}));
}

} // namespace
