#pragma once
// The device that plays a video file into an area of a window. It lives in a module of its
// own, tolmera2-media.so beside the program, loaded when the first video opens: the media
// libraries it needs are mapped only by a program that shows a video.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

class VideoDevice {
  public:
    virtual ~VideoDevice() = default;
    // The area the video is drawn in, a new child of display.
    virtual QWidget* NewVideoArea(QWidget* display) = 0;
    // A file to play, or none when empty.
    virtual void SetSource(const QString& file) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetPosition(qint64 milliseconds) = 0;
    virtual qint64 Position() const = 0;
    virtual bool IsPlaying() const = 0;
    // Called when playing starts or stops.
    virtual void OnStateChanged(std::function<void()> handler) = 0;
    // Called, from the event loop, when the file cannot be played.
    virtual void OnFailed(std::function<void()> handler) = 0;
};

// A device from the module, or none when the module cannot be loaded.
std::unique_ptr<VideoDevice> NewVideoDevice();

// Where the module is looked for; beside the program unless set here.
void SetVideoModuleDirectory(const QString& directory);

// The module's one entry point.
using VideoDeviceMaker = VideoDevice* (*)();
inline constexpr const char* kVideoDeviceMakerName = "tolmera_new_video_device";
inline constexpr const char* kVideoModuleName = "tolmera2-media.so";

} // namespace platform
