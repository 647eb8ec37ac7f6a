#pragma once
// The feedback window: a phrase and a picture on yellow, closed only by its OK button.

#include "media/FeedbackChoice.h"
#include "platform/qt/FormDialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace tolmera {

inline constexpr int FeedbackPictures = 10;

class RightWrong : public platform::FormDialog {
    Q_OBJECT
  public:
    explicit RightWrong(QWidget* parent);

    // Puts the phrase of the choice in the label and shows its picture.
    void ShowChoice(bool isRight, const FeedbackChoice& choice);

  private:
    std::array<platform::PictureBox*, FeedbackPictures> pictureAnswer_{};
    QLabel* labelResponse_;
    QPushButton* commandOK_;
};

// Shows the feedback window modally for a right or wrong answer and returns when the student
// has closed it; the sound of the choice starts first when soundsOn.
void ShowAnswerFeedback(QWidget* parent, bool isRight, bool soundsOn, FeedbackRandom& random);
void ShowAnswerFeedback(QWidget* parent, bool isRight, bool soundsOn);

} // namespace tolmera
