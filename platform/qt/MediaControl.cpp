#include "platform/qt/MediaControl.h"

#include "platform/DosNamespace.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

const char* const CannotPlay = "This video cannot be played on this computer";

} // namespace

MediaControl::MediaControl(QWidget* parent) : QWidget(parent) {
    device_ = NewVideoDevice();
    if (device_) {
        device_->OnStateChanged([this] { UpdateButtons(); });
        device_->OnFailed([this] {
            // An unplayable file: the device closes quietly, and the buttons say why.
            if (open_) {
                unplayable_ = true;
                Close();
            }
        });
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(1);
    rewindButton_ = AddButton(0, "Rewind Video", QStyle::SP_MediaSkipBackward);
    playButton_ = AddButton(1, "Play Video", QStyle::SP_MediaPlay);
    pauseButton_ = AddButton(2, "Pause", QStyle::SP_MediaPause);
    stopButton_ = AddButton(3, "Stop", QStyle::SP_MediaStop);
    connect(rewindButton_, &QToolButton::clicked, this, &MediaControl::Rewind);
    connect(playButton_, &QToolButton::clicked, this, [this] {
        emit playClicked();
        Play();
    });
    connect(pauseButton_, &QToolButton::clicked, this, &MediaControl::Pause);
    connect(stopButton_, &QToolButton::clicked, this, &MediaControl::Stop);
    UpdateButtons();
}

MediaControl::~MediaControl() {
    Close();
}

QToolButton* MediaControl::AddButton(int column, const char* label, int standardIcon) {
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* button = new QToolButton(this);
    button->setObjectName(QString(label).remove(' '));
    button->setAccessibleName(label);
    button->setToolTip(label);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    button->setIconSize(QSize(14, 14));
    // Reached with Tab in the bar's order and pressed with Enter or Space, as with the mouse.
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(22);
    // The label beneath its button wraps when the bar is narrow.
    auto* caption = new QLabel(label, this);
    caption->setObjectName(button->objectName() + "Label");
    caption->setFont(SansSerifFont(6.75));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(button, 0, column);
    grid->addWidget(caption, 1, column);
    grid->setColumnStretch(column, 1);
    grid->setRowStretch(1, 1);
    return button;
}

void MediaControl::SetDisplayWindow(QWidget* display) {
    delete video_;
    video_ = nullptr;
    if (!display || !device_)
        return;
    video_ = device_->NewVideoArea(display);
    video_->setObjectName("VideoArea");
    video_->hide();
    // The area is brought out, out of sight, once the window has been drawn: setting up the
    // window the player draws into takes tens of milliseconds the window need not wait for.
    parkAfterPaint_ = display->window();
    parkAfterPaint_->installEventFilter(this);
}

void MediaControl::ParkVideo() {
    if (!video_)
        return;
    // Until Play the area waits shown but out of sight, beyond the window's right edge, where
    // the window clips it away: an area first shown by Play made the first frame come some
    // 400 ms late, while the player set up the window it draws into. A Wayland window does not
    // clip the area it holds, so there it stays hidden.
    QWidget* window = video_->window();
    if (QGuiApplication::platformName().startsWith("wayland")) {
        video_->hide();
        return;
    }
    const QPoint beyond = video_->parentWidget()->mapFrom(window, QPoint(window->width(), 0));
    video_->setGeometry(QRect(beyond, video_->parentWidget()->size()));
    video_->show();
}

void MediaControl::Open() {
    Close();
    // Until a file is open the buttons say that this one cannot be played.
    unplayable_ = true;
    UpdateButtons();
    if (deviceType_ != "AVIVideo" || fileName_.empty() || !device_)
        return;
    ResolvedPath resolved = DosNamespace::Instance().Resolve(fileName_);
    std::error_code ec;
    if (resolved.error || !std::filesystem::is_regular_file(resolved.host, ec))
        return;
    unplayable_ = false;
    open_ = true;
    device_->SetSource(QString::fromStdString(resolved.host.string()));
    UpdateButtons();
}

void MediaControl::Play() {
    if (!open_)
        return;
    if (video_) {
        video_->setGeometry(video_->parentWidget()->rect());
        video_->show();
        video_->raise();
    }
    device_->Play();
}

void MediaControl::Pause() {
    if (IsPlaying())
        device_->Pause();
}

void MediaControl::Stop() {
    if (IsPlaying())
        device_->Pause();
}

void MediaControl::Rewind() {
    if (open_)
        device_->SetPosition(0);
}

void MediaControl::Close() {
    if (!open_)
        return;
    open_ = false;
    device_->Stop();
    device_->SetSource(QString());
    if (video_)
        video_->hide();
    UpdateButtons();
}

bool MediaControl::IsPlaying() const {
    return open_ && device_->IsPlaying();
}

qint64 MediaControl::Position() const {
    return device_ ? device_->Position() : 0;
}

bool MediaControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parkAfterPaint_ && event->type() == QEvent::Paint) {
        parkAfterPaint_->removeEventFilter(this);
        parkAfterPaint_ = nullptr;
        QTimer::singleShot(0, this, [this] {
            if (video_ && open_ && !IsPlaying())
                ParkVideo();
        });
    }
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MediaControl::UpdateButtons() {
    bool playing = IsPlaying();
    const std::pair<QToolButton*, bool> states[] = {{rewindButton_, open_},
                                                    {playButton_, open_ && !playing},
                                                    {pauseButton_, playing},
                                                    {stopButton_, playing}};
    // A button that goes grey under the keyboard focus hands it to the one that takes its
    // part: play to pause, pause and stop to play.
    QToolButton* counterpart = playing ? pauseButton_ : playButton_;
    QWidget* focus = QApplication::focusWidget();
    for (auto [button, enabled] : states) {
        if (enabled)
            button->setEnabled(true);
        // A button is grey for the state of the video, or because no video can be played.
        button->setToolTip(unplayable_ ? CannotPlay : button->accessibleName());
        button->setAccessibleDescription(unplayable_ ? CannotPlay : QString());
    }
    for (auto [button, enabled] : states) {
        if (enabled)
            continue;
        if (button == focus && counterpart->isEnabled())
            counterpart->setFocus(Qt::OtherFocusReason);
        button->setEnabled(false);
    }
}

} // namespace platform
