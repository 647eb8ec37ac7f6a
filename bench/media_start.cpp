// The first sound and the first video of a run beside later ones, as the student waits for
// them: from the request to the sound playing, and how long the request itself kept the
// caller; the opening of the video device, the first one loading the video module as the
// tutor's first video does; and, half a second later (a student reads the window before
// pressing Play), from Play to the first frame of the video. Run in the course directory,
// where the module lies; prints one line per figure:
//   sound/first MS, sound-call/first MS, sound/later MS, ..., video-open/first MS,
//   video-play/first MS, ...
#include "platform/DosNamespace.h"
#include "platform/WaveFile.h"
#include "platform/qt/MediaControl.h"
#include "platform/qt/PulseSound.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The bench's sound server plays into a sink that, left idle, sleeps in blocks of two
// seconds before it takes up a new sound; a silent sound kept playing keeps it awake, as a
// sound card would be.
bool KeepSinkAwake(platform::PulseSound& keeper, const std::filesystem::path& silence) {
    const uint32_t bytes = 8000 * 60;
    std::ofstream out(silence, std::ios::binary);
    auto little = [&out](uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            out.put(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    out << "RIFF";
    little(36 + bytes, 4);
    out << "WAVEfmt ";
    // 8-bit mono PCM at 8000 frames a second.
    little(16, 4);
    little(1, 2);
    little(1, 2);
    little(8000, 4);
    little(8000, 4);
    little(1, 2);
    little(8, 2);
    out << "data";
    little(bytes, 4);
    out << std::string(bytes, '\x80');
    out.close();
    std::atomic<bool> awake = false;
    keeper.SetStartedHandler([&awake] { awake = true; });
    keeper.Play(silence, false);
    const bool ok = WaitFor([&] { return awake.load(); });
    keeper.SetStartedHandler(nullptr);
    return ok;
}

bool Sounds(int times) {
    platform::PulseSound keeper;
    const auto silence = std::filesystem::temp_directory_path() / "media_start-silence.wav";
    const bool awake = KeepSinkAwake(keeper, silence);
    std::filesystem::remove(silence);
    if (!awake)
        return false;
    platform::PulseSound sound;
    std::atomic<int> started = 0;
    sound.SetStartedHandler([&started] { ++started; });
    const auto file = std::filesystem::current_path() / "right1.wav";
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        const int before = started;
        sound.Play(file, false);
        const double call = clock.nsecsElapsed() / 1e6;
        if (!WaitFor([&] { return started > before; }))
            return false;
        std::printf("sound/%s %.2f\nsound-call/%s %.2f\n", When(i), clock.nsecsElapsed() / 1e6,
                    When(i), call);
        // The next request finds no sound still playing.
        WaitFor([&] { return clock.elapsed() >= platform::WaveLengthMs(file) + 200; });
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
    platform::SetVideoModuleDirectory(QDir::currentPath());
    const bool ok = Sounds(3) && Videos(3);
    if (!ok)
        std::fprintf(stderr, "media_start: a sound or a video did not start within 5 s\n");
    return ok ? 0 : 1;
}
