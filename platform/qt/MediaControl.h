#pragma once
// A multimedia control: the media bar (back to start, play, pause, stop, each with its label
// beneath) and the device behind it, which draws the video inside a display area of the
// window. Only the device type "AVIVideo" is known. Open and Close report nothing: a missing
// or unplayable file leaves the device closed and the display area as it was, and the grey
// buttons say in their tool tips that the video cannot be played.

#include "platform/qt/VideoDevice.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class QToolButton;

namespace platform {

class MediaControl : public QWidget {
    Q_OBJECT
  public:
    explicit MediaControl(QWidget* parent);
    ~MediaControl() override;

    void SetDeviceType(const std::string& type) { deviceType_ = type; }
    // A DOS name, taken relative to the current drive and directory.
    void SetFileName(const std::string& dosName) { fileName_ = dosName; }
    // The area the video is drawn in once playing starts.
    void SetDisplayWindow(QWidget* display);

    void Open();
    void Play();
    void Pause();
    // Stops playing and keeps the position; Play goes on from there.
    void Stop();
    // Back to the start.
    void Rewind();
    void Close();

    bool IsOpen() const { return open_; }
    bool IsPlaying() const;
    qint64 Position() const; // milliseconds

  signals:
    // The play button was pressed; the device plays once the handlers have run.
    void playClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolButton* AddButton(int column, const char* label, int standardIcon);
    void UpdateButtons();
    void ParkVideo();

    std::string deviceType_;
    std::string fileName_;
    // None when the video module cannot be loaded: then no video can be played.
    std::unique_ptr<VideoDevice> device_;
    // Lives in the display area, which may go before this control does.
    QPointer<QWidget> video_;
    QPointer<QWidget> parkAfterPaint_;
    QToolButton* rewindButton_;
    QToolButton* playButton_;
    QToolButton* pauseButton_;
    QToolButton* stopButton_;
    bool open_ = false;
    // The last Open found no file it could play, or the file could not be decoded.
    bool unplayable_ = false;
};

} // namespace platform
