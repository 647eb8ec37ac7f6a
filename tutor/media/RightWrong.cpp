#include "media/RightWrong.h"

#include "media/SoundEffects.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtText.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>

namespace tolmera {
namespace {

// The verdict window's design, in twips; the window has no title bar.
struct RightWrongDesign {
    platform::TwipsBox window;
    // Every picture is made at its parked place, outside the window; the chosen one moves in.
    platform::TwipsBox parkedPicture, shownPicture;
    QRect pictureWord; // in pixels on its picture
    platform::TwipsBox response;
    platform::ButtonDesign ok;
};

constexpr RightWrongDesign kDesign{
    {3330, 3510, 3300, 1860}, {3600, 180, 1035, 1515},
    {180, 180, 1035, 1515},   {0, 72, 67, 26},
    {1260, 450, 1815, 615},   {"CommandOK", "OK", {1980, 1350, 1125, 345}}};

QString PictureResource(int index) {
    return index < 5 ? QString(":/art/right%1.png").arg(index)
                     : QString(":/art/wrong%1.png").arg(index - 5);
}

// The word written on three of the pictures, in their plain lower band.
const char* PictureWord(int index) {
    switch (index) {
    case 0:
        return "Right";
    case 1:
        return "RIGHT";
    case 7:
        return "Wrong";
    default:
        return nullptr;
    }
}

} // namespace

RightWrong::RightWrong(QWidget* parent) : FormDialog(parent, Frame::FixedNoCaption) {
    setObjectName("RightWrong");
    platform::SetBackColour(this, platform::Yellow);
    platform::PlaceWindow(this, kDesign.window, false);
    // A screen reader reads the verdict out as the window opens.
    SetAlert(true);

    for (int i = 0; i < FeedbackPictures; ++i) {
        auto* picture = new platform::PictureBox(this);
        picture->setObjectName(QString("PictureAnswer%1").arg(i));
        // Parked outside the window until chosen; its picture is drawn in only then, since
        // one of the ten is ever shown and decoding the other nine would hold up the window.
        platform::PlaceControl(picture, kDesign.parkedPicture);
        // The verdict is the window's name; the pictures add nothing to hear.
        picture->SetAccessibleRole(QAccessible::NoRole);
        if (const char* word = PictureWord(i)) {
            auto* label = new QLabel(word, picture);
            label->setAlignment(Qt::AlignCenter);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setFont(platform::SansSerifFont(9.75, true));
            label->setGeometry(kDesign.pictureWord);
        }
        picture->setVisible(false);
        picture->setEnabled(false);
        pictureAnswer_[static_cast<size_t>(i)] = picture;
    }

    labelResponse_ = new QLabel(this);
    labelResponse_->setObjectName("LabelResponse");
    labelResponse_->setAlignment(Qt::AlignCenter);
    labelResponse_->setWordWrap(true);
    labelResponse_->setFont(platform::SansSerifFont(9.75, true));
    platform::PlaceControl(labelResponse_, kDesign.response);

    commandOK_ = platform::MakeButton(this, kDesign.ok);
    commandOK_->setDefault(true);
    connect(commandOK_, &QPushButton::clicked, this, [this] { CloseForm(); });
    // Escape leaves the verdict on the screen; only a close request stands for OK.
    SetCloseAction([this] { commandOK_->click(); }, Escape::Ignored);
    commandOK_->setFocus();
}

void RightWrong::ShowChoice(bool isRight, const FeedbackChoice& choice) {
    labelResponse_->setText(platform::FromAnsi(FeedbackPhrase(isRight, choice.phrase)));
    setAccessibleName(isRight ? "Right answer" : "Wrong answer");
    setAccessibleDescription(labelResponse_->text());
    // The phrase stands for the window, so a screen reader says it once, as the window's
    // description, and not again as a label of its own.
    labelResponse_->setBuddy(this);
    platform::PictureBox* picture = pictureAnswer_[static_cast<size_t>(choice.picture)];
    picture->SetBackColour(platform::Yellow);
    picture->SetBackgroundPicture(platform::Artwork(PictureResource(choice.picture)));
    picture->setEnabled(true);
    picture->setVisible(true);
    platform::PlaceControl(picture, kDesign.shownPicture);
}

void ShowAnswerFeedback(QWidget* parent, bool isRight, bool soundsOn, FeedbackRandom& random) {
    RightWrong window(parent);
    FeedbackChoice choice = PickFeedback(isRight, random);
    window.ShowChoice(isRight, choice);
    if (soundsOn)
        PlaySoundEffect(FeedbackSound(isRight, choice.sound));
    window.exec();
}

void ShowAnswerFeedback(QWidget* parent, bool isRight, bool soundsOn) {
    TimerRandom random;
    ShowAnswerFeedback(parent, isRight, soundsOn, random);
}

} // namespace tolmera
