#pragma once
// The sound device of the tutor: waveform files played through the sound server's client
// library on a thread of its own. Each sound has a stream of its own, so sounds asked for
// while others play are heard alongside them. No server, no output or a file that cannot be
// decoded: silence, and nothing said about it. The server is never started for us.

#include "platform/Sound.h"

#include <functional>
#include <memory>

namespace platform {

class PulseSound : public SoundDevice {
  public:
    PulseSound();
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Returns at once unless wait is set; then the events go on being handled until the
    // sound has ended, for at most its length and two seconds.
    void Play(const std::filesystem::path& file, bool wait) override;

    // Called on the device's own thread as each sound starts to be heard (for measuring).
    void SetStartedHandler(std::function<void()> handler);

  private:
    struct Server;
    std::unique_ptr<Server> server_;
};

} // namespace platform
