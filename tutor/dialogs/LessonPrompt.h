#pragma once
// The lesson prompt: "Resume Lesson?" (LessonPromptMode 0) or "Save Lesson?" (any other mode),
// answered with Yes (LessonPromptAnswer 1) or No (0).

#include "platform/qt/FormDialog.h"
#include "shared/ProgramState.h"

namespace tolmera {

// The lesson prompt window, which asks whether to resume or to save the lesson.
class Lesson : public platform::FormDialog {
    Q_OBJECT
  public:
    Lesson(QWidget* parent, ProgramState& state);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ProgramState& state_;
};

// Shows the prompt modally; the caller has set LessonPromptMode and LessonPromptAnswer and
// reads LessonPromptAnswer afterwards.
void ShowLessonPrompt(ProgramState& state, QWidget* parent);

} // namespace tolmera
