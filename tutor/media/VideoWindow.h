#pragma once
// The design the three video windows share: a picture area that shows a still picture until
// the video plays in it, the media bar under it, and the window's buttons beside it. The
// device is open from the window's opening until it closes.

#include "platform/qt/FormDialog.h"
#include "shared/ProgramState.h"

class QPushButton;

namespace platform {
class MediaControl;
class PictureBox;
} // namespace platform

namespace tolmera {

struct VideoDesign {
    const char* objectName;
    const char* caption;
    double left, top;                   // twips
    double pictureWidth, pictureHeight; // twips
    const char* still;                  // resource of the still picture
    bool answerButton;
};

class VideoWindow : public platform::FormDialog {
    Q_OBJECT
  public:
    VideoWindow(QWidget* parent, ProgramState& state, const VideoDesign& design);

    platform::PictureBox* Picture() const { return picture_; }
    platform::MediaControl* Media() const { return media_; }
    QPushButton* ExitButton() const { return commandExit_; }
    QPushButton* AnswerButton() const { return commandAnswer_; }
    // Whether the picture area still shows the still picture.
    bool ShowsStill() const { return showsStill_; }

  protected:
    // Opens the device on VideoFileName, the hourglass shown meanwhile.
    void OpenVideo();
    void RemoveStill();
    // Closes the device and discards the window.
    void CloseVideoWindow();

    ProgramState& state_;

  private:
    platform::PictureBox* picture_;
    platform::MediaControl* media_;
    QPushButton* commandExit_;
    QPushButton* commandAnswer_ = nullptr;
    bool showsStill_ = true;
};

} // namespace tolmera
