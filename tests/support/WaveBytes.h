#pragma once
// The bytes of small RIFF WAVE files, built field by field so that a test can break any one.

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string LittleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

inline std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id + LittleEndian(body.size(), 4) + body;
    return body.size() % 2 ? chunk + '\0' : chunk;
}

inline std::string FormatChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = channels * (bits / 8);
    return Chunk("fmt ", LittleEndian(tag, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                             LittleEndian(rate * align, 4) + LittleEndian(align, 2) +
                             LittleEndian(bits, 2));
}

inline std::string Riff(const std::string& chunks) {
    return "RIFF" + LittleEndian(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// A plain PCM file of the given shape holding ms milliseconds of a quiet square wave.
inline std::string PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, int ms) {
    const uint32_t frames = rate * ms / 1000;
    std::string samples;
    for (uint32_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel) {
            const bool high = frame / 20 % 2;
            if (bits == 8)
                samples += static_cast<char>(high ? 0x90 : 0x70);
            else
                samples += LittleEndian(high ? 0x0800 : 0xF800, bits / 8);
        }
    return Riff(FormatChunk(1, channels, rate, bits) + Chunk("data", samples));
}

} // namespace testsupport
