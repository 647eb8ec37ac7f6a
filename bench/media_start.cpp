// The first sound and the first video of a run beside later ones, as the student waits for
// them: from the request to the sound playing; the opening of the video device; and, half a
// second later (a student reads the window before pressing Play), from Play to the first frame
// of the video. Run in the course directory; prints one line per figure:
//   sound/first MS, sound/later MS, video-open/first MS, video-play/first MS, ...
#include "platform/DosNamespace.h"
#include "platform/qt/MediaControl.h"
#include "platform/qt/QtSound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// Runs the event loop until done() holds, for at most five seconds; false when it never did.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

const char* When(int i) {
    return i == 0 ? "first" : "later";
}

bool Sounds(int times) {
    platform::QtSound sound;
    const auto file = std::filesystem::current_path() / "right1.wav";
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        sound.Play(file, false);
        auto playing = [&] {
            for (QSoundEffect* effect : sound.findChildren<QSoundEffect*>())
                if (effect->isPlaying())
                    return true;
            return false;
        };
        if (!WaitFor(playing))
            return false;
        std::printf("sound/%s %.2f\n", When(i), clock.nsecsElapsed() / 1e6);
        // The next request finds no sound still playing.
        if (!WaitFor([&] { return !playing(); }))
            return false;
    }
    return true;
}

bool Videos(int times) {
    for (int i = 0; i < times; ++i) {
        QWidget window;
        window.resize(320, 300);
        auto* display = new QWidget(&window);
        display->setGeometry(0, 0, 240, 180);
        auto* media = new platform::MediaControl(&window);
        media->setGeometry(0, 190, 240, 60);
        // As a video window does: the device opens as the window is built, before it shows.
        QElapsedTimer clock;
        clock.start();
        media->SetDeviceType("AVIVideo");
        media->SetFileName("chap1.avi");
        media->SetDisplayWindow(display);
        media->Open();
        const double opened = clock.nsecsElapsed() / 1e6;
        window.show();
        QElapsedTimer reading;
        reading.start();
        WaitFor([&] { return reading.elapsed() >= 500; });
        bool drawn = false;
        auto* video = display->findChild<QVideoWidget*>();
        if (!video)
            return false;
        QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, &window,
                         [&](const QVideoFrame& frame) { drawn = drawn || frame.isValid(); });
        clock.restart();
        media->Play();
        if (!WaitFor([&] { return drawn; }))
            return false;
        std::printf("video-open/%s %.2f\nvideo-play/%s %.2f\n", When(i), opened, When(i),
                    clock.nsecsElapsed() / 1e6);
        media->Close();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::DosNamespace::Instance().Reset();
    const bool ok = Sounds(3) && Videos(3);
    if (!ok)
        std::fprintf(stderr, "media_start: a sound or a video did not start within 5 s\n");
    return ok ? 0 : 1;
}
