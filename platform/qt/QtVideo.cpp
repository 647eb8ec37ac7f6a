// The video device of the media module: Qt Multimedia's player, drawing into a video widget.
#include "platform/qt/VideoDevice.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace platform {
namespace {

// Forwards the calls of VideoDevice to one QMediaPlayer and passes the player's signals on to two
// handlers, which may be unset.
class QtVideo : public VideoDevice {
  public:
    QtVideo() {
        // Without an audio device the video plays silently.
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            // The player is the parent of the audio output and deletes it.
            audio_ = new QAudioOutput(&player_);
            player_.setAudioOutput(audio_);
        }
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_, [this] {
            if (stateChanged_)
                stateChanged_();
        });
        // Queued, so the handler runs from the event loop and not inside the player call that
        // failed, such as SetSource.
        QObject::connect(
            &player_, &QMediaPlayer::errorOccurred, &player_,
            [this] {
                if (failed_)
                    failed_();
            },
            Qt::QueuedConnection);
    }

    // The handlers are declared after player_ and so destroyed before it; a signal from the
    // player's destructor would otherwise call a dead function.
    ~QtVideo() override {
        // The control that owns this device hears nothing of the player's own stop.
        QObject::disconnect(&player_, nullptr, nullptr, nullptr);
    }

    // The area belongs to display, its parent. A further call moves the picture to the new area.
    QWidget* NewVideoArea(QWidget* display) override {
        auto* area = new QVideoWidget(display);
        area->setAspectRatioMode(Qt::IgnoreAspectRatio);
        player_.setVideoOutput(area);
        return area;
    }

    void SetSource(const QString& file) override {
        // An empty name unloads the current video.
        player_.setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    void Play() override { player_.play(); }
    void Pause() override { player_.pause(); }
    void Stop() override { player_.stop(); }
    void SetPosition(qint64 milliseconds) override { player_.setPosition(milliseconds); }
    qint64 Position() const override { return player_.position(); }
    // A paused video counts as not playing.
    bool IsPlaying() const override {
        return player_.playbackState() == QMediaPlayer::PlayingState;
    }
    void OnStateChanged(std::function<void()> handler) override {
        stateChanged_ = std::move(handler);
    }
    void OnFailed(std::function<void()> handler) override { failed_ = std::move(handler); }

  private:
    QMediaPlayer player_;
    QAudioOutput* audio_ = nullptr;
    std::function<void()> stateChanged_;
    std::function<void()> failed_;
};

} // namespace
} // namespace platform

// C linkage and default visibility let the function be looked up in a shared library by its plain
// name. The caller owns the device returned.
extern "C" __attribute__((visibility("default"))) platform::VideoDevice*
tolmera_new_video_device() {
    return new platform::QtVideo;
}
