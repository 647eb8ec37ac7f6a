/*
 * Parses RIFF WAVE files for their playing time and their samples. ReadHeader walks the chunks and
 * stops with the stream at the first data byte, a position ReadWave relies on to measure and read
 * the samples. WaveLengthMs needs only the header's numbers, whereas ReadWave also has TypeOf
 * accept the encoding and checks that the frame layout is consistent.
 */
#include "platform/WaveFile.h"

#include <fstream>
#include <string>

namespace platform {
namespace {

uint32_t Little(const char* bytes, int count) {
    uint32_t value = 0;
    // Starts at the highest byte, so 44 AC 00 00 in hexadecimal gives 44100. The cast keeps bytes
    // from 80 upwards from being sign-extended over the rest.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

struct WaveHeader {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    // The format chunk names the sample encoding by a GUID whose first two bytes are a tag.
    uint16_t subFormatTag = 0;
    bool haveFormat = false;
    uint32_t dataSize = 0;
};

// Reads the chunks up to the data chunk and leaves the stream at its first byte.
std::optional<WaveHeader> ReadHeader(std::istream& in) {
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE")
        return std::nullopt;
    WaveHeader header;
    // The limit ends the search in a file made of countless tiny chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        char chunk[8];
        if (!in.read(chunk, 8))
            return std::nullopt;
        const std::string id(chunk, 4);
        const uint32_t size = Little(chunk + 4, 4);
        if (id == "fmt " && size >= 16) {
            char fmt[40] = {};
            // Format chunks vary in length: at most 40 bytes are kept, and the tag at offset 24 is
            // taken only when 26 or more are there.
            const uint32_t kept = size < sizeof fmt ? size : sizeof fmt;
            if (!in.read(fmt, kept))
                return std::nullopt;
            header.formatTag = Little(fmt, 2);
            header.channels = Little(fmt + 2, 2);
            header.rate = Little(fmt + 4, 4);
            header.byteRate = Little(fmt + 8, 4);
            header.blockAlign = Little(fmt + 12, 2);
            header.bits = Little(fmt + 14, 2);
            if (kept >= 26)
                header.subFormatTag = Little(fmt + 24, 2);
            header.haveFormat = true;
            // Chunks are padded to an even length, and the pad byte is not counted in size.
            in.seekg(size - kept + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // A data chunk ahead of the format chunk also ends the walk, with haveFormat still
            // false.
            header.dataSize = size;
            return header;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

std::optional<SampleType> TypeOf(const WaveHeader& header) {
    constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    const uint16_t tag = header.formatTag == kExtensible ? header.subFormatTag : header.formatTag;
    if (tag == kFloat)
        return header.bits == 32 ? std::optional(SampleType::Float32) : std::nullopt;
    if (tag != kPcm)
        return std::nullopt;
    switch (header.bits) {
    case 8:
        return SampleType::Unsigned8;
    case 16:
        return SampleType::Signed16;
    case 24:
        return SampleType::Signed24;
    case 32:
        return SampleType::Signed32;
    default:
        return std::nullopt;
    }
}

} // namespace

int WaveLengthMs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::optional<WaveHeader> header = ReadHeader(in);
    if (!header || !header->byteRate)
        return 0;
    // Multiplying in 64 bits avoids overflow: 176400 bytes at 88200 per second give 2000 ms.
    return static_cast<int>(uint64_t(header->dataSize) * 1000 / header->byteRate);
}

std::optional<WaveSound> ReadWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::optional<WaveHeader> header = ReadHeader(in);
    if (!header || !header->haveFormat)
        return std::nullopt;
    std::optional<SampleType> type = TypeOf(*header);
    // Two channels of 16 bits need a blockAlign of 4. With channels above zero and at least 8
    // bits, passing this test also means blockAlign is not zero, which the remainder below depends
    // on.
    if (!type || header->channels == 0 || header->rate == 0 ||
        header->blockAlign != header->channels * (header->bits / 8))
        return std::nullopt;
    WaveSound sound{*type, header->channels, static_cast<int>(header->rate), {}};
    // The chunk's size may claim more than the file holds; only what is there is read.
    const std::streampos start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff there = in.tellg() - start;
    in.seekg(start);
    uint64_t size = header->dataSize;
    if (there < 0 || static_cast<uint64_t>(there) < size)
        size = there < 0 ? 0 : static_cast<uint64_t>(there);
    // Drops a partial last frame: 10 bytes in frames of 4 leave 8.
    size -= size % header->blockAlign;
    if (size == 0)
        return std::nullopt;
    sound.samples.resize(size);
    if (!in.read(reinterpret_cast<char*>(sound.samples.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return sound;
}

} // namespace platform
