#pragma once
// Waveform (RIFF WAVE) files: the length a file says it plays for, and its PCM samples as a
// sound device plays them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

enum class SampleType { Unsigned8, Signed16, Signed24, Signed32, Float32 };

struct WaveSound {
    SampleType type;
    int channels;
    int rate; // frames per second
    // Whole frames only, interleaved, little-endian as in the file.
    std::vector<uint8_t> samples;
};

// The length of a PCM WAV file in milliseconds, or 0 when the header cannot be read.
int WaveLengthMs(const std::filesystem::path& file);

// The samples of an uncompressed WAV file (8-bit unsigned, 16-, 24- or 32-bit signed, 32-bit
// float; any number of channels and any rate). A data chunk cut short gives the frames it
// holds. Nothing when the file is not such a WAV file or holds no whole frame.
std::optional<WaveSound> ReadWave(const std::filesystem::path& file);

} // namespace platform
