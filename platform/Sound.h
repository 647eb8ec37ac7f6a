#pragma once
// sndPlaySound: plays a waveform file found by its bare name in the current directory, the
// Windows directory, then along PATH. Asynchronous, or synchronous (waits until the sound ends,
// never longer than its length plus two seconds). A missing file, a file that cannot be
// decoded or no audio device: silence, nothing reported.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

inline constexpr int SND_SYNC = 0;
inline constexpr int SND_ASYNC = 1;
inline constexpr int SND_NODEFAULT = 2;

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    virtual void Play(const std::filesystem::path& file, bool wait) = 0;
};

// Installs the device (nullptr: no device, every sound is silence).
void SetSoundDevice(SoundDevice* device);

std::optional<std::filesystem::path> FindSoundFile(const std::string& name);

// Returns whether the sound was handed to a device.
bool sndPlaySound(const std::string& name, int flags);

} // namespace platform
