#include "media/VideoWindow.h"

#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MediaControl.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"

#include <QPixmap>
#include <QPushButton>

namespace tolmera {
namespace {

// Layout in twips around the picture area: margins, the button column beside the picture
// and the media bar with its labels beneath it.
constexpr double kPictureLeft = 60, kPictureTop = 90, kGap = 60;
constexpr double kButtonWidth = 900, kButtonHeight = 375, kButtonGap = 75;
constexpr double kBarHeight = 750; // buttons, and labels of up to two lines

} // namespace

VideoWindow::VideoWindow(QWidget* parent, ProgramState& state, const VideoDesign& design)
    : FormDialog(parent, Frame::Fixed), state_(state) {
    setObjectName(design.objectName);
    setWindowTitle(design.caption);
    platform::SetBackColour(this, platform::PaleGrey);

    picture_ = new platform::PictureBox(this);
    picture_->setObjectName("Picture1");
    // The still picture, then the video itself.
    picture_->setAccessibleName("Video");
    platform::PlaceControl(picture_, kPictureLeft, kPictureTop, design.pictureWidth,
                           design.pictureHeight);
    picture_->SetBackColour(platform::PaleGrey);
    picture_->SetBackgroundPicture(platform::Artwork(design.still));
    double pictureRight = kPictureLeft + design.pictureWidth;
    double pictureBottom = kPictureTop + design.pictureHeight;

    media_ = new platform::MediaControl(this);
    media_->setObjectName("MMControl1");
    platform::PlaceControl(media_, kPictureLeft, pictureBottom + kGap, design.pictureWidth,
                           kBarHeight);

    // "Exit" level with the foot of the picture, "Answer" above it.
    double buttonLeft = pictureRight + kGap + kGap;
    commandExit_ = platform::MakeButton(this, "CommandExit", "Exit", buttonLeft,
                                        pictureBottom - kButtonHeight, kButtonWidth, kButtonHeight);
    if (design.answerButton) {
        commandAnswer_ = platform::MakeButton(this, "CommandAnswer", "Answer", buttonLeft,
                                              pictureBottom - 2 * kButtonHeight - kButtonGap,
                                              kButtonWidth, kButtonHeight);
    }
    commandExit_->setDefault(true);
    commandExit_->setFocus();

    double clientWidth = buttonLeft + kButtonWidth + kGap;
    double clientHeight = pictureBottom + kGap + kBarHeight + kGap;
    platform::PlaceWindow(this, design.left, design.top, clientWidth + platform::FrameWidthTwips,
                          clientHeight + platform::FrameHeightTwips, true);

    connect(media_, &platform::MediaControl::playClicked, this, &VideoWindow::RemoveStill);
    // However the window closes, the device closes with it.
    connect(this, &QDialog::finished, media_, &platform::MediaControl::Close);
    // "Exit" is the window's own way out, whatever each window connects to it.
    SetCloseAction([this] { commandExit_->click(); }, Escape::Closes);
}

void VideoWindow::OpenVideo() {
    platform::ShowHourglass();
    media_->SetDeviceType("AVIVideo");
    media_->SetFileName(state_.VideoFileName);
    media_->SetDisplayWindow(picture_);
    media_->Open();
    platform::ShowArrow();
}

void VideoWindow::RemoveStill() {
    picture_->SetBackgroundPicture(QPixmap());
    showsStill_ = false;
}

void VideoWindow::CloseVideoWindow() {
    media_->Close();
    CloseForm();
}

} // namespace tolmera
