#include "platform/qt/PulseSound.h"

#include "platform/WaveFile.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <pulse/pulseaudio.h>
#include <vector>

namespace platform {
namespace {

struct Playback;

// The client's main loop runs on a thread of its own. The fields below are shared with it and
// touched only with the loop's lock held, apart from each sound's samples, which the loop
// reads in before the sound is handed on.
struct SoundServer {
    pa_threaded_mainloop* loop = nullptr;
    // Made on the first sound and kept; a connection that fails is dropped, and the next sound
    // tries again.
    pa_context* context = nullptr;
    std::vector<std::shared_ptr<Playback>> asked;
    bool askedScheduled = false;
    std::vector<std::shared_ptr<Playback>> connecting;
    std::vector<std::shared_ptr<Playback>> playing;
    std::function<void()> started;

    ~SoundServer();
    bool Running();
    void Ask(const std::shared_ptr<Playback>& playback);
    static void ReadAsked(pa_threaded_mainloop* loop, void* self);
    void Begin(const std::shared_ptr<Playback>& playback);
    void Connect();
    void DropContext();
    static void ContextChanged(pa_context* context, void* self);
    void OpenStream(const std::shared_ptr<Playback>& playback);
    void Finish(Playback* playback);
};

struct Playback {
    SoundServer* server;
    std::filesystem::path file;
    std::optional<WaveSound> sound;
    size_t written = 0;
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
    bool done = false;
    // The event loop of a Play that waits for this sound, left once it has ended.
    QEventLoop* waiter = nullptr;
};

pa_sample_format_t FormatOf(SampleType type) {
    switch (type) {
    case SampleType::Unsigned8:
        return PA_SAMPLE_U8;
    case SampleType::Signed16:
        return PA_SAMPLE_S16LE;
    case SampleType::Signed24:
        return PA_SAMPLE_S24LE;
    case SampleType::Signed32:
        return PA_SAMPLE_S32LE;
    case SampleType::Float32:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

void StreamChanged(pa_stream* stream, void* data) {
    auto* playback = static_cast<Playback*>(data);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        playback->server->Finish(playback);
}

void Drained(pa_stream*, int, void* data) {
    auto* playback = static_cast<Playback*>(data);
    playback->server->Finish(playback);
}

// The stream asks for little at a time, so that the server plays with a short latency and a
// sound ends soon after its last sample. It is given a good deal more, so that a busy machine
// cannot starve it: a sound effect usually goes in one write. Once all is there the stream
// drains, and the sound has ended when the server has played it out.
constexpr pa_usec_t kLatency = 50 * 1000;
constexpr size_t kWriteAhead = 256 * 1024;

void Writable(pa_stream* stream, size_t bytes, void* data) {
    auto* playback = static_cast<Playback*>(data);
    const std::vector<uint8_t>& samples = playback->sound->samples;
    const size_t count = std::min(std::max(bytes, kWriteAhead), samples.size() - playback->written);
    if (count && pa_stream_write(stream, samples.data() + playback->written, count, nullptr, 0,
                                 PA_SEEK_RELATIVE) < 0) {
        playback->server->Finish(playback);
        return;
    }
    playback->written += count;
    if (playback->written < samples.size())
        return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    playback->drain = pa_stream_drain(stream, Drained, playback);
    if (!playback->drain)
        playback->server->Finish(playback);
}

void Started(pa_stream*, void* data) {
    auto* playback = static_cast<Playback*>(data);
    if (playback->server->started)
        playback->server->started();
}

} // namespace

struct PulseSound::Server : SoundServer {};

SoundServer::~SoundServer() {
    if (!loop)
        return;
    // The loop frees its note of a callback only once that has run: one still to come is let
    // run first.
    pa_threaded_mainloop_lock(loop);
    while (askedScheduled)
        pa_threaded_mainloop_wait(loop);
    pa_threaded_mainloop_unlock(loop);
    pa_threaded_mainloop_stop(loop);
    // The loop's thread has ended: what is left is this thread's alone.
    std::vector<std::shared_ptr<Playback>> left = connecting;
    left.insert(left.end(), playing.begin(), playing.end());
    for (const std::shared_ptr<Playback>& playback : left)
        Finish(playback.get());
    asked.clear();
    if (context) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_threaded_mainloop_free(loop);
}

bool SoundServer::Running() {
    if (loop)
        return true;
    loop = pa_threaded_mainloop_new();
    if (loop && pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
    return loop != nullptr;
}

// On the caller's thread: the sound is handed to the loop, which reads its file.
void SoundServer::Ask(const std::shared_ptr<Playback>& playback) {
    asked.push_back(playback);
    if (!askedScheduled) {
        askedScheduled = true;
        pa_threaded_mainloop_once_unlocked(loop, &SoundServer::ReadAsked, this);
    }
}

// On the loop's thread, without its lock, so that no Play waits while a file is read.
void SoundServer::ReadAsked(pa_threaded_mainloop* loop, void* self) {
    auto* server = static_cast<SoundServer*>(self);
    pa_threaded_mainloop_lock(loop);
    std::vector<std::shared_ptr<Playback>> batch = std::move(server->asked);
    server->asked.clear();
    server->askedScheduled = false;
    pa_threaded_mainloop_signal(loop, 0);
    pa_threaded_mainloop_unlock(loop);
    for (const std::shared_ptr<Playback>& playback : batch)
        playback->sound = ReadWave(playback->file);
    pa_threaded_mainloop_lock(loop);
    for (const std::shared_ptr<Playback>& playback : batch)
        server->Begin(playback);
    pa_threaded_mainloop_unlock(loop);
}

void SoundServer::Begin(const std::shared_ptr<Playback>& playback) {
    if (playback->done)
        return;
    if (!playback->sound) {
        Finish(playback.get());
        return;
    }
    if (!context)
        Connect();
    if (!context) {
        Finish(playback.get());
    } else if (pa_context_get_state(context) == PA_CONTEXT_READY) {
        OpenStream(playback);
    } else {
        connecting.push_back(playback);
    }
}

void SoundServer::Connect() {
    pa_context* made = pa_context_new(pa_threaded_mainloop_get_api(loop), "Tolmera 2");
    if (!made)
        return;
    context = made;
    pa_context_set_state_callback(made, &SoundServer::ContextChanged, this);
    // A connection that fails at once has mostly been dropped already, by ContextChanged.
    if (pa_context_connect(made, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && context == made)
        DropContext();
}

void SoundServer::DropContext() {
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_unref(context);
    context = nullptr;
}

void SoundServer::ContextChanged(pa_context* context, void* self) {
    auto* server = static_cast<SoundServer*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        std::vector<std::shared_ptr<Playback>> waiting = std::move(server->connecting);
        server->connecting.clear();
        for (const std::shared_ptr<Playback>& playback : waiting)
            server->OpenStream(playback);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // No server, or it went away: every sound waiting or playing has ended.
        std::vector<std::shared_ptr<Playback>> left = server->connecting;
        left.insert(left.end(), server->playing.begin(), server->playing.end());
        for (const std::shared_ptr<Playback>& playback : left)
            server->Finish(playback.get());
        server->DropContext();
    }
}

void SoundServer::OpenStream(const std::shared_ptr<Playback>& playback) {
    const WaveSound& sound = *playback->sound;
    const pa_sample_spec samples{FormatOf(sound.type), static_cast<uint32_t>(sound.rate),
                                 static_cast<uint8_t>(sound.channels)};
    pa_channel_map map;
    if (sound.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&samples) ||
        !pa_channel_map_init_extend(&map, samples.channels, PA_CHANNEL_MAP_WAVEEX)) {
        Finish(playback.get());
        return;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    playback->stream =
        pa_stream_new_with_proplist(context, "sound effect", &samples, &map, properties);
    pa_proplist_free(properties);
    if (!playback->stream) {
        Finish(playback.get());
        return;
    }
    playing.push_back(playback);
    pa_stream_set_state_callback(playback->stream, StreamChanged, playback.get());
    pa_stream_set_write_callback(playback->stream, Writable, playback.get());
    pa_stream_set_started_callback(playback->stream, Started, playback.get());
    pa_buffer_attr buffer;
    buffer.maxlength = buffer.prebuf = buffer.minreq = buffer.fragsize = uint32_t(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kLatency, &samples));
    if (pa_stream_connect_playback(playback->stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0)
        Finish(playback.get());
}

// The sound has ended, played out or not: its stream goes, and a Play waiting for it returns.
void SoundServer::Finish(Playback* playback) {
    if (playback->done)
        return;
    playback->done = true;
    if (playback->drain) {
        pa_operation_cancel(playback->drain);
        pa_operation_unref(playback->drain);
        playback->drain = nullptr;
    }
    if (pa_stream* stream = playback->stream) {
        playback->stream = nullptr;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_started_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
    if (playback->waiter)
        QMetaObject::invokeMethod(playback->waiter, &QEventLoop::quit, Qt::QueuedConnection);
    // Last, since the lists may hold the last reference to the playback.
    auto drop = [playback](std::vector<std::shared_ptr<Playback>>& list) {
        std::erase_if(list, [playback](const auto& entry) { return entry.get() == playback; });
    };
    drop(connecting);
    drop(playing);
}

PulseSound::PulseSound() : server_(std::make_unique<Server>()) {}

PulseSound::~PulseSound() = default;

void PulseSound::SetStartedHandler(std::function<void()> handler) {
    if (server_->loop)
        pa_threaded_mainloop_lock(server_->loop);
    server_->started = std::move(handler);
    if (server_->loop)
        pa_threaded_mainloop_unlock(server_->loop);
}

void PulseSound::Play(const std::filesystem::path& file, bool wait) {
    if (!server_->Running())
        return;
    auto playback = std::make_shared<Playback>();
    playback->server = server_.get();
    playback->file = file;
    pa_threaded_mainloop* loop = server_->loop;
    pa_threaded_mainloop_lock(loop);
    server_->Ask(playback);
    pa_threaded_mainloop_unlock(loop);
    if (!wait)
        return;

    QEventLoop events;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &events, &QEventLoop::quit);
    pa_threaded_mainloop_lock(loop);
    const bool playing = !playback->done;
    playback->waiter = &events;
    pa_threaded_mainloop_unlock(loop);
    if (playing) {
        limit.start(WaveLengthMs(file) + 2000);
        events.exec();
    }
    // A sound still going when the time is up is stopped.
    pa_threaded_mainloop_lock(loop);
    playback->waiter = nullptr;
    server_->Finish(playback.get());
    pa_threaded_mainloop_unlock(loop);
}

} // namespace platform
