#pragma once
// The score window: right and wrong answers so far and the percentage right.

#include "lesson/Answers.h"
#include "platform/qt/FormDialog.h"
#include "shared/ProgramState.h"

namespace tolmera {

class Score : public platform::FormDialog {
    Q_OBJECT
  public:
    Score(QWidget* parent, const ScoreFigures& figures);

  protected:
    void showEvent(QShowEvent* event) override;
};

// Counts the score of the lesson and shows it modally until the student presses OK.
void ShowScore(const ProgramState& state, QWidget* parent);

} // namespace tolmera
