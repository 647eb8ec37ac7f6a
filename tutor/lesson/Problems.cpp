/*
 * Runs the problem window: it builds the controls from a table in twips, then draws and answers
 * whatever problem the source has put in the shared state. The source's Start has to fill the
 * buffers before ShowProblem reads them; later moves refill them and change buttons_, which
 * ApplyButtons copies onto the Previous and Next buttons. Clicks, menu entries, tool bar pictures
 * and keys all end in CheckAnswer, the two GoTo methods or LessonToolAction. Leaving goes through
 * LessonToolAction as well, so that the source's End runs before the form closes.
 */
#include "lesson/Problems.h"

#include "lesson/Answers.h"
#include "lesson/BackgroundPanel.h"
#include "lesson/Frame3D.h"
#include "lesson/LessonTools.h"
#include "lesson/ProblemChoices.h"
#include "lesson/ProblemText.h"
#include "lesson/ProblemTextArea.h"
#include "media/RightWrong.h"
#include "platform/Ansi.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtText.h"
#include "shared/HelpTopics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace tolmera {
namespace {

// Cells of the tool bar bitmap: a column per button, the buttons up in row 1 and pressed in
// row 2.
constexpr int kCellColumns = ToolBarButtons;
constexpr int kCellRows = 2;

// The problem window's design, in twips. The controls lie on the client area below the menu
// bar, whose height the window adds to its own; the panel that holds the buttons ends at the
// foot of the client area.
struct ProblemsDesign {
    double left, top;
    double clientWidth, clientHeight;
    const char* menuEntries[ToolExit + 1];
    platform::TwipsBox panel;
    // Indexed by tool bar button, unlike menuEntries, which is indexed by action: 5 is the exit
    // button here but help in the menu.
    std::array<platform::TwipsBox, ToolBarButtons> toolBar;
    platform::TwipsBox totalProblems;
    platform::TwipsBox instructions;
    std::array<platform::TwipsBox, InstructionLimit> instructionLines; // on the instructions frame
    platform::TwipsBox problemFrame;
    // On the panel, in one row.
    std::array<platform::ButtonDesign, AnswerChoices> answers;
    platform::ButtonDesign previous, next;
};

// The values follow the order of the fields. Panel and frames are placed on the client area, the
// six buttons on the panel: their top of 3720 is 600 + 3720 = 4320 on the client area, below the
// problem frame's foot at 1800 + 2325 = 4125.
constexpr ProblemsDesign kDesign{
    45,
    1860,
    9375,
    4755,
    {"&Example", "&Worked", "De&tails", "&Print", "&Score", "&Help", "E&xit"},
    {0, 600, 9375, 4155},
    {{{180, 180, 885, 555},
      {1110, 180, 885, 555},
      {2040, 180, 885, 555},
      {2970, 180, 885, 555},
      {3900, 180, 885, 555},
      {4830, 180, 885, 555}}},
    {7200, 300, 2055, 315},
    {180, 870, 9135, 795},
    {{{90, 210, 8865, 255}, {90, 450, 8865, 255}}},
    {180, 1800, 9135, 2325},
    {{{"CommandANSWERKey0", "&A", {180, 3720, 1200, 330}},
      {"CommandANSWERKey1", "&B", {1470, 3720, 1200, 330}},
      {"CommandANSWERKey2", "&C", {2760, 3720, 1200, 330}},
      {"CommandANSWERKey3", "&D", {4050, 3720, 1200, 330}}}},
    {"CommandPreviousProblem", "PgUp-Previous", {6840, 3720, 1200, 330}},
    {"CommandNextProblem", "PgDn-Next", {8130, 3720, 1200, 330}}};

// In a Qt dialog an autoDefault button is pressed by Enter while it has the focus.
QPushButton* AddButton(QWidget* parent, const platform::ButtonDesign& design) {
    QPushButton* button = platform::MakeButton(parent, design);
    button->setAutoDefault(true);
    return button;
}

// Takes exactly one character, in either case: "b" gives 1. Keys without text, longer texts and
// other letters give -1.
int ChoiceOfText(const QString& text) {
    if (text.size() != 1)
        return -1;
    QChar c = text.at(0).toUpper();
    if (c < QChar('A') || c > QChar('D'))
        return -1;
    return c.unicode() - 'A';
}

} // namespace

// A source that is passed in stays the caller's and must outlive the window; without one the
// window makes and owns a LessonSource. source_ reads lessonSource_, so lessonSource_ has to be
// declared before it in the class.
Problems::Problems(QWidget* parent, ProgramState& state, const Actions& actions,
                   ProblemSource* source)
    : FormDialog(parent, Frame::Sizable), state_(state), actions_(actions),
      lessonSource_(source ? nullptr : std::make_unique<LessonSource>(actions.lessonClosed)),
      source_(source ? source : lessonSource_.get()) {
    setObjectName("Problems");
    setWindowTitle("Problem ");
    platform::SetHelpContext(this, ProblemWindowHelpTopic); // F1: the window's own topic
    platform::SetBackColour(this, platform::PaleGrey);
    picClipBar_ = platform::Artwork(":/art/toolbar.png");
    BuildControls();

    // Opening: the up pictures, the lesson, its first (or saved) problem.
    for (int i = 0; i < ToolBarButtons; ++i)
        ShowToolBarCell(i, false);
    // The lesson prompt belongs to the parent here, because this window is still being
    // constructed; on leaving it belongs to this window.
    std::string caption = source_->Start(
        state_, buttons_, [this] { Run(actions_.showLessonPrompt, parentWidget()); });
    totalProblemsLabel_->setText(platform::FromAnsi(caption));
    ShowSourceCaption();
    ApplyButtons();
    ShowProblem();
    answerKey_[0]->setFocus();
    // The window closes only as "E&xit" closes it, with its question.
    SetCloseAction([this] { LessonToolAction(ToolExit); }, Escape::Ignored);
}

// The menu bar comes first: its height sets the window's height and the top of the client area,
// and the tool bar pictures take their accessible names from its entries.
void Problems::BuildControls() {
    menuBar_ = new QMenuBar(this);
    for (int i = 0; i <= ToolExit; ++i) {
        QAction* entry = menuBar_->addAction(kDesign.menuEntries[i]);
        entry->setObjectName(QString("mnuOptions%1").arg(i));
        connect(entry, &QAction::triggered, this, [this, i] { LessonToolAction(i); });
    }
    // Measured once the entries are in. A bar of 20 pixels at 15 twips each, say, adds 300 to the
    // client height of 4755, before the frame is added.
    int menuHeight = menuBar_->sizeHint().height();
    double menuTwips = menuHeight * platform::TwipsPerPixelY();
    platform::PlaceWindow(this, kDesign.left, kDesign.top,
                          kDesign.clientWidth + platform::FrameWidthTwips,
                          kDesign.clientHeight + menuTwips + platform::FrameHeightTwips, true);
    menuBar_->setGeometry(0, 0, platform::TwipsToPixelsX(kDesign.clientWidth), menuHeight);

    auto* client = new QWidget(this);
    client->setGeometry(0, menuHeight, platform::TwipsToPixelsX(kDesign.clientWidth),
                        platform::TwipsToPixelsY(kDesign.clientHeight));

    // The panel and the problem text never keep the focus: a click on them hands it to "&A".
    auto focusFirstAnswer = [this] { answerKey_[0]->setFocus(Qt::MouseFocusReason); };
    // Made before its siblings on the client area, since Qt stacks later ones on top: the tool bar
    // reaches from 180 to 735 and the panel starts at 600, so a later panel would cover the
    // pictures' lower edge. The focus handler may be passed on already, as it reads answerKey_[0]
    // only when it runs.
    auto* panel = new BackgroundPanel(client, focusFirstAnswer);
    panel->setObjectName("BackgroundPicture");
    platform::PlaceControl(panel, kDesign.panel);

    for (int i = 0; i < ToolBarButtons; ++i) {
        auto* tool = new platform::PictureBox(client);
        tool->setObjectName(QString("ToolBar%1").arg(i));
        platform::PlaceControl(tool, kDesign.toolBar[static_cast<size_t>(i)]);
        tool->SetBackColour(platform::PaleGrey);
        // To a screen reader each picture is the button of its menu entry.
        tool->SetAccessibleRole(QAccessible::Button);
        // Button 5 maps to action 6, so it is called "Exit" and not "Help".
        tool->setAccessibleName(
            menuBar_->actions().at(ActionOfToolBarButton(i))->text().remove('&'));
        connect(tool, &platform::PictureBox::clicked, this,
                [this, i] { LessonToolAction(ActionOfToolBarButton(i)); });
        toolBar_[static_cast<size_t>(i)] = tool;
    }

    // This text stands only until the constructor puts in the caption that Start returns.
    totalProblemsLabel_ = new QLabel("Total Problems", client);
    totalProblemsLabel_->setObjectName("TotalProblemsLabel");
    totalProblemsLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    totalProblemsLabel_->setFont(platform::SansSerifFont(9.75, true));
    platform::PlaceControl(totalProblemsLabel_, kDesign.totalProblems);

    auto* instructions = new Frame3D("Instructions", client);
    instructions->setObjectName("Frame3D1");
    platform::PlaceControl(instructions, kDesign.instructions);
    for (size_t i = 0; i < instructionsLabel_.size(); ++i) {
        auto* label = new QLabel(instructions);
        label->setObjectName(QString("InstructionsLabel%1").arg(i));
        label->setFont(platform::SansSerifFont(9.75));
        label->setAttribute(Qt::WA_TranslucentBackground);
        platform::PlaceControl(label, kDesign.instructionLines[i]);
        instructionsLabel_[i] = label;
    }

    auto* problemFrame = new Frame3D(QString(), client);
    problemFrame->setObjectName("Frame3D2");
    platform::PlaceControl(problemFrame, kDesign.problemFrame);
    problemTextPicture_ = new platform::PictureBox(problemFrame);
    problemTextPicture_->setObjectName("ProblemTextPicture");
    platform::PlaceControl(problemTextPicture_, ProblemTextBox);
    SetUpProblemTextArea(*problemTextPicture_);
    connect(problemTextPicture_, &platform::PictureBox::clicked, this, focusFirstAnswer);
    problemTextPicture_->SetAccessibleRole(QAccessible::StaticText);

    for (size_t i = 0; i < answerKey_.size(); ++i) {
        QPushButton* answer = AddButton(panel, kDesign.answers[i]);
        int choice = static_cast<int>(i);
        connect(answer, &QPushButton::clicked, this, [this, choice] { CheckAnswer(choice); });
        answerKey_[i] = answer;
    }
    previousProblem_ = AddButton(panel, kDesign.previous);
    nextProblem_ = AddButton(panel, kDesign.next);
    connect(previousProblem_, &QPushButton::clicked, this, [this] { GoToPreviousProblem(); });
    connect(nextProblem_, &QPushButton::clicked, this, [this] { GoToNextProblem(); });

    // Tab walks the answers A to D, then Previous and Next, whatever else takes the focus;
    // each of the six, while it has the focus, takes the window's keys (A to D, PgUp, PgDn).
    QWidget* order[] = {answerKey_[0], answerKey_[1],    answerKey_[2],
                        answerKey_[3], previousProblem_, nextProblem_};
    for (int i = 0; i < 6; ++i) {
        // eventFilter casts the watched object to QPushButton, so the filter may be installed on
        // push buttons only.
        order[i]->installEventFilter(this);
        if (i > 0)
            setTabOrder(order[i - 1], order[i]);
    }
}

// Nothing is printed here; the new size shows with the next ShowProblem. It has to be kept in
// problemPoints_ because PrintProblemText sets the font again from the size it is given.
void Problems::SetProblemTextFont(double points) {
    problemPoints_ = points;
    problemTextPicture_->SetFont(platform::LessonFace, points, false, false, false);
}

// Visible and enabled are separate: StartProblems hides Previous at problem 1 but leaves it
// enabled.
void Problems::ApplyButtons() {
    previousProblem_->setVisible(buttons_.previousVisible);
    previousProblem_->setEnabled(buttons_.previousEnabled);
    nextProblem_->setVisible(buttons_.nextVisible);
    nextProblem_->setEnabled(buttons_.nextEnabled);
}

// button must be 0 to 5, and both the bitmap and the pictures must exist. From a bitmap of 180 by
// 50, button 3 pressed is the 30 by 25 cell at 90, 25.
void Problems::ShowToolBarCell(int button, bool pressed) {
    int width = picClipBar_.width() / kCellColumns;
    int height = picClipBar_.height() / kCellRows;
    QPixmap cell = picClipBar_.copy(button * width, pressed ? height : 0, width, height);
    toolBar_[static_cast<size_t>(button)]->SetBackgroundPicture(cell);
    // Painted at once rather than by a later event, so that the pressed picture is seen before the
    // tool's action starts.
    toolBar_[static_cast<size_t>(button)]->repaint();
}

// Reads only what the source left in the state, so it belongs after a successful move.
// InstructionLines counts from 1 and the labels from 0; a blank line clears its label of the
// previous problem's text.
void Problems::ShowProblem() {
    for (int i = 0; i < InstructionLimit; ++i)
        instructionsLabel_[static_cast<size_t>(i)]->setText(
            platform::FromAnsi(platform::TrimBlanks(state_.InstructionLines[i + 1])));
    // The same picture box is both the picture to clear and the surface to print on.
    PrintProblemText(state_, *problemTextPicture_, *problemTextPicture_, problemPoints_);
    // The buttons keep their letters; a screen reader also hears the choice each stands for.
    std::array<std::string, AnswerChoices> choices = ProblemChoiceTexts(state_);
    // All four are set each time: a letter this problem does not list gets an empty text instead
    // of keeping the last problem's choice.
    for (size_t i = 0; i < choices.size(); ++i)
        answerKey_[i]->setAccessibleDescription(platform::FromAnsi(choices[i]));
    platform::ShowArrow();
}

// Records wrong answers as well as right ones; after a wrong one the problem stays, so another
// choice can be tried.
void Problems::CheckAnswer(int choice) {
    RecordAnswer(state_, choice);
    bool right = IsRightAnswer(state_, choice);
    ShowAnswerFeedback(this, right, state_.SoundsOn);
    // Before the move, while the state still names the problem that was answered.
    source_->Answered(state_, right);
    if (right) {
        bool moved = source_->MoveOnAfterRight(state_, buttons_);
        // Needed even without a move: MoveOnAfterRightAnswer hides Next at the last problem either
        // way.
        ApplyButtons();
        if (moved) {
            ShowProblem();
            ShowSourceCaption();
        }
    }
}

void Problems::GoToNextProblem() {
    platform::ShowHourglass();
    if (source_->Next(state_, buttons_)) {
        ShowProblem();
        ApplyButtons();
        ShowSourceCaption();
    }
    // ShowProblem has already set the arrow after a move; this covers the case where the problem
    // stays.
    platform::ShowArrow();
}

void Problems::GoToPreviousProblem() {
    platform::ShowHourglass();
    bool reached = source_->Previous(state_, buttons_);
    // Applied even when the problem cannot be shown, because MoveToPreviousProblem changes the
    // buttons and the problem number before its re-scan can fail.
    ApplyButtons();
    if (reached) {
        ShowProblem();
        ShowSourceCaption();
    }
    platform::ShowArrow();
}

// LessonSource does not override Caption, so for a lesson this leaves the title as it is.
void Problems::ShowSourceCaption() {
    std::string caption = source_->Caption(state_);
    if (!caption.empty())
        setWindowTitle(platform::FromAnsi(caption));
}

// Takes an action from 0 to 6, not a button number. Its picture stays pressed while the action
// runs; help has none, so its button is NoToolBarButton and no cell is drawn.
void Problems::LessonToolAction(int action) {
    int button = ToolBarButtonOf(action);
    if (button != NoToolBarButton)
        ShowToolBarCell(button, true);
    switch (action) {
    case ToolExamples:
    case ToolWorked:
    case ToolDetails: {
        const auto& panel = action == ToolExamples ? actions_.showExamples
                            : action == ToolWorked ? actions_.showWorked
                                                   : actions_.showDetails;
        platform::ShowHourglass();
        Run(panel, this);
        // The panel sets the arrow as it opens; without a panel it must not stay an hourglass.
        platform::ShowArrow();
        break;
    }
    case ToolPrint:
        platform::ShowHourglass();
        Run(actions_.showPrintDialog, this);
        platform::ShowArrow();
        break;
    case ToolScore:
        Run(actions_.showScore, this);
        break;
    case ToolHelp:
        Run(actions_.showHelpTopic, ProblemWindowHelpTopic);
        break;
    case ToolExit:
        platform::ShowHourglass();
        // Runs while the window is still open, since the question about saving is shown on top of
        // it.
        source_->End(state_, [this] { Run(actions_.showLessonPrompt, this); });
        platform::ShowArrow();
        // Raised here and followed by a return, so that nothing touches the window's controls
        // after CloseForm.
        ShowToolBarCell(button, false);
        CloseForm();
        return;
    default:
        break;
    }
    if (button != NoToolBarButton)
        ShowToolBarCell(button, false);
}

// Returns whether the key is used up. PgUp and PgDn are, even with no problem to go to; then both
// the focus and the problem stay.
bool Problems::HandleKey(QPushButton* button, int key, const QString& text) {
    bool onAnswer = std::find(answerKey_.begin(), answerKey_.end(), button) != answerKey_.end();
    if (key == Qt::Key_PageUp) {
        if (button == previousProblem_) {
            GoToPreviousProblem();
        } else if (source_->HasPrevious(state_)) {
            // The focus goes over before the move, which may hide this very button on reaching
            // problem 1.
            previousProblem_->setFocus();
            GoToPreviousProblem();
        }
        return true;
    }
    if (key == Qt::Key_PageDown) {
        if (button == nextProblem_) {
            GoToNextProblem();
        } else if (source_->HasNext(state_)) {
            nextProblem_->setFocus();
            GoToNextProblem();
        }
        return true;
    }
    int choice = ChoiceOfText(text);
    if (choice < 0)
        return false;
    QPushButton* answer = answerKey_[static_cast<size_t>(choice)];
    // Either way the focus ends on the typed letter's button. From Previous or Next it moves only
    // after the check, which may have moved the lesson on and hidden the button that had it.
    if (onAnswer) {
        answer->setFocus();
        CheckAnswer(choice);
    } else {
        CheckAnswer(choice);
        answer->setFocus();
    }
    return true;
}

bool Problems::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt and Ctrl combinations pass through, so that Alt+A still works as the shortcut of
        // "&A"; Shift does not count, so a capital A answers too.
        bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        if (plain && HandleKey(static_cast<QPushButton*>(watched), key->key(), key->text()))
            return true;
    }
    // Keys HandleKey does not use, such as Tab, Enter or the space bar, go on to their usual
    // handling.
    return FormDialog::eventFilter(watched, event);
}

} // namespace tolmera
