#include "platform/qt/PulseSound.h"
#include "WaveBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// A directory of the test's own: the sounds, and the runtime and home of a sound server.
class SoundPlace {
  public:
    SoundPlace() {
        QDir(dir_.path()).mkpath("runtime");
        setenv("XDG_RUNTIME_DIR", Path("runtime").c_str(), 1);
        setenv("HOME", dir_.path().toLocal8Bit().constData(), 1);
        unsetenv("DISPLAY");
        unsetenv("PULSE_SERVER");
    }
    std::string Path(const std::string& name) const {
        return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

  private:
    QTemporaryDir dir_;
};

// Standard error goes to a file while this lives; Text() is what was written there.
class CapturedStderr {
  public:
    explicit CapturedStderr(std::string file) : file_(std::move(file)) {
        std::fflush(stderr);
        saved_ = dup(2);
        FILE* out = std::fopen(file_.c_str(), "w");
        dup2(fileno(out), 2);
        std::fclose(out);
    }
    ~CapturedStderr() { Restore(); }
    std::string Text() {
        Restore();
        std::ifstream in(file_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    void Restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::string file_;
    int saved_ = -1;
};

double MsSince(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

TEST(PulseSound, WithoutAServerEverySoundIsSilenceAndNothingIsSaid) {
    SoundPlace place;
    const fs::path sound = place.Write("long.wav", PcmWave(1, 8000, 16, 3000));
    CapturedStderr err(place.Path("stderr"));
    std::atomic<int> started = 0;
    {
        platform::PulseSound device;
        device.SetStartedHandler([&] { ++started; });
        QElapsedTimer clock;
        clock.start();
        device.Play(sound, false);
        EXPECT_LT(MsSince(clock), 100);
        // No server to wait for: a waiting Play returns well before the sound's length.
        clock.restart();
        device.Play(sound, true);
        EXPECT_LT(MsSince(clock), 2000);
        device.Play(sound, false);
    }
    EXPECT_EQ(started, 0);
    EXPECT_EQ(err.Text(), "");
    // The server is never started on the program's behalf.
    EXPECT_FALSE(fs::exists(place.Path("runtime/pulse/native")));
}

TEST(PulseSound, AServerThatNeverAnswersHoldsNoPlayPastTheSoundsLengthAndTwoSeconds) {
    SoundPlace place;
    const std::string socketPath = place.Path("silent");
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    const fs::path sound = place.Write("short.wav", PcmWave(1, 8000, 8, 200));

    platform::PulseSound device;
    QElapsedTimer clock;
    clock.start();
    device.Play(sound, false);
    device.Play(sound, false);
    EXPECT_LT(MsSince(clock), 100);
    clock.restart();
    device.Play(sound, true);
    EXPECT_GE(MsSince(clock), 2150);
    EXPECT_LT(MsSince(clock), 4000);
    close(listener);
}

// A sound server of the test's own, playing into a sink that drops what it plays, in time.
// Left idle, that sink sleeps in blocks of two seconds before it takes up a new sound; a
// silent sound kept playing keeps it awake, as a sound card would be.
class PulseSoundWithServer : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string socketPath = place_.Path("native");
        server_.setProgram("pulseaudio");
        server_.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                              "--load=module-null-sink",
                              QString::fromStdString("--load=module-native-protocol-unix "
                                                     "auth-anonymous=1 socket=" +
                                                     socketPath)});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start();
        ASSERT_TRUE(server_.waitForStarted(10000)) << "pulseaudio is needed (scripts/setup)";
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(socketPath); }, 20000));
        setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
        std::atomic<bool> awake = false;
        keeper_.SetStartedHandler([&awake] { awake = true; });
        const std::string silence(8000 * 60, '\x80');
        keeper_.Play(
            place_.Write("silence.wav", Riff(FormatChunk(1, 1, 8000, 8) + Chunk("data", silence))),
            false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return awake.load(); }, 10000));
        keeper_.SetStartedHandler(nullptr);
        device_.SetStartedHandler([this] { ++started_; });
    }
    void TearDown() override {
        server_.terminate();
        server_.waitForFinished(10000);
    }

    SoundPlace place_;
    QProcess server_;
    platform::PulseSound keeper_;
    std::atomic<int> started_ = 0;
    platform::PulseSound device_;
};

TEST_F(PulseSoundWithServer, AWaitingPlayLastsAsLongAsTheSoundInEachFormat) {
    const std::string floats(4 * 2 * 48000 * 3 / 10, '\0');
    const std::pair<const char*, std::string> cases[] = {
        {"8-bit mono", PcmWave(1, 8000, 8, 300)},
        {"16-bit stereo", PcmWave(2, 44100, 16, 300)},
        {"24-bit mono", PcmWave(1, 22050, 24, 300)},
        {"float stereo", Riff(FormatChunk(3, 2, 48000, 32) + Chunk("data", floats))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const fs::path sound = place_.Write("sound.wav", bytes);
        const int before = started_;
        QElapsedTimer clock;
        clock.start();
        device_.Play(sound, true);
        EXPECT_EQ(started_, before + 1);
        EXPECT_GE(MsSince(clock), 250);
        // Ended by the sound itself, not by the limit of its length and two seconds.
        EXPECT_LT(MsSince(clock), 2000);
    }
}

TEST_F(PulseSoundWithServer, SoundsAskedForWhileOthersPlayAreHeardAlongside) {
    const fs::path sound = place_.Write("long.wav", PcmWave(2, 22050, 16, 2000));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer call;
        call.start();
        device_.Play(sound, false);
        EXPECT_LT(MsSince(call), 50);
        QTest::qWait(100);
    }
    // One after another, the third would start some four seconds in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return started_ == 3; }, 5000));
    EXPECT_LT(MsSince(clock), 2000);
}

TEST_F(PulseSoundWithServer, AFileItCannotDecodeIsSilence) {
    const fs::path sound = place_.Write("bad.wav", Riff(FormatChunk(2, 1, 8000, 4)));
    QElapsedTimer clock;
    clock.start();
    device_.Play(sound, true);
    EXPECT_LT(MsSince(clock), 1000);
    device_.Play(place_.Path("missing.wav"), false);
    // A good sound after them is heard, and is the only one.
    device_.Play(place_.Write("good.wav", PcmWave(1, 8000, 8, 100)), true);
    EXPECT_EQ(started_, 1);
}
