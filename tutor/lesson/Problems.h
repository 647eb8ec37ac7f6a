#pragma once
// The problem window, where a lesson is worked: the problem text, the answer buttons, the
// moves between problems, the tool bar and the menu. It closes only through "E&xit".

#include "lesson/LessonTools.h"
#include "lesson/ProblemChoices.h"
#include "lesson/ProblemNavigation.h"
#include "lesson/ProblemSource.h"
#include "lesson/ProblemText.h"
#include "platform/qt/FormDialog.h"
#include "shared/Actions.h"
#include "shared/ProgramState.h"

#include <QPixmap>
#include <array>
#include <memory>
#include <string>

class QLabel;
class QMenuBar;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace tolmera {

// The problem window, where the problems of a lesson are worked one at a time.
class Problems : public platform::FormDialog {
    Q_OBJECT
  public:
    // Creating the window starts the lesson of CurrentChapter and CurrentSection, or, when a
    // source is given (it must outlive the window), the problems of that source.
    Problems(QWidget* parent, ProgramState& state, const Actions& actions,
             ProblemSource* source = nullptr);

    // The problem text is printed in "LF" at this size from now on.
    void SetProblemTextFont(double points);

    void ShowProblem();
    void CheckAnswer(int choice);
    void LessonToolAction(int action);
    void GoToNextProblem();
    void GoToPreviousProblem();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ApplyButtons();
    void ShowToolBarCell(int button, bool pressed);
    bool HandleKey(QPushButton* button, int key, const QString& text);
    void ShowSourceCaption();

    ProgramState& state_;
    const Actions& actions_;
    std::unique_ptr<ProblemSource> lessonSource_;
    ProblemSource* source_;
    NavigationButtons buttons_;
    double problemPoints_ = ProblemTextPoints;

    QPixmap picClipBar_;
    QMenuBar* menuBar_ = nullptr;
    std::array<platform::PictureBox*, ToolBarButtons> toolBar_{};
    QLabel* totalProblemsLabel_ = nullptr;
    std::array<QLabel*, InstructionLimit> instructionsLabel_{};
    platform::PictureBox* problemTextPicture_ = nullptr;
    std::array<QPushButton*, AnswerChoices> answerKey_{};
    QPushButton* previousProblem_ = nullptr;
    QPushButton* nextProblem_ = nullptr;
};

} // namespace tolmera
