/*
 * Builds WAVE files as byte strings with the helpers of WaveBytes.h, writes them to a temporary
 * directory and checks what ReadWave and WaveLengthMs make of them. The first test goes through
 * the accepted sample formats and expects the data chunk's bytes back unconverted. The second
 * separates the two functions on a file that is cut short: the samples come from what is there,
 * the length from the header. The last feeds in files that break the format in one place or
 * another, and expects an empty result. Each test owns one WaveFiles, which must outlive the reads
 * of the paths it gave out.
 */
#include "platform/WaveFile.h"
#include "WaveBytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::ReadWave;
using platform::SampleType;
using namespace testsupport;

namespace {

// Each file in a directory of the test's own, gone when the test ends.
class WaveFiles {
  public:
    WaveFiles() { fs::create_directories(dir_); }
    ~WaveFiles() { fs::remove_all(dir_); }
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // file is complete before its path is returned. Binary mode keeps the bytes as built.
    fs::path Write(const std::string& bytes) {
        const fs::path file = dir_ / (std::to_string(count_++) + ".wav");
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

  private:
    // The process id keeps test programs running side by side apart. Two WaveFiles alive in one
    // process would share the directory and both start at 0.wav, so a test makes only one.
    fs::path dir_ = fs::temp_directory_path() / ("tolmera-wave-" + std::to_string(getpid()));
    int count_ = 0;
};

std::string Samples(const platform::WaveSound& sound) {
    return std::string(sound.samples.begin(), sound.samples.end());
}

} // namespace

TEST(WaveFile, ReadsTheSamplesOfEachUncompressedFormat) {
    WaveFiles files;
    // A string made from a literal ends at the first zero byte, so none of these sample bytes is
    // zero.
    const std::string mono8 = "\x80\x90\x70";
    const std::string stereo16 = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // Six bytes are two frames of 24-bit mono, and also three frames of 16-bit mono for the
    // extensible case.
    const std::string mono24 = "\x01\x02\x03\x04\x05\x06";
    const std::string stereoFloat(16, '\x3f');
    // An extensible format chunk names PCM by the first two bytes of its sub-format GUID.
    const std::string extensible =
        Chunk("fmt ", LittleEndian(0xFFFE, 2) + LittleEndian(1, 2) + LittleEndian(48000, 4) +
                          LittleEndian(96000, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) +
                          LittleEndian(22, 2) + LittleEndian(16, 2) + LittleEndian(4, 4) +
                          LittleEndian(1, 2) + std::string(14, '\x10'));
    struct Case {
        const char* name;
        std::string bytes;
        SampleType type;
        int channels;
        int rate;
        std::string samples;
    } cases[] = {
        {"8-bit mono", Riff(FormatChunk(1, 1, 11025, 8) + Chunk("data", mono8)),
         SampleType::Unsigned8, 1, 11025, mono8},
        // Chunks the reader does not know come first, one of odd length with its pad byte.
        {"16-bit stereo after other chunks",
         Riff(Chunk("LIST", "INFOabc") + FormatChunk(1, 2, 44100, 16) + Chunk("fact", "1234") +
              Chunk("data", stereo16)),
         SampleType::Signed16, 2, 44100, stereo16},
        {"24-bit mono", Riff(FormatChunk(1, 1, 8000, 24) + Chunk("data", mono24)),
         SampleType::Signed24, 1, 8000, mono24},
        {"float stereo", Riff(FormatChunk(3, 2, 22050, 32) + Chunk("data", stereoFloat)),
         SampleType::Float32, 2, 22050, stereoFloat},
        {"extensible PCM", Riff(extensible + Chunk("data", mono24)), SampleType::Signed16, 1, 48000,
         mono24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<platform::WaveSound> sound = ReadWave(files.Write(c.bytes));
        // An assertion rather than an expectation: the lines below dereference the result, which
        // must not be done when it is empty.
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->type, c.type);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->rate, c.rate);
        EXPECT_EQ(Samples(*sound), c.samples);
    }
}

TEST(WaveFile, ACutShortDataChunkGivesTheWholeFramesItHolds) {
    WaveFiles files;
    // The chunk claims a second of 16-bit stereo; the file holds two frames and a half.
    const std::string header =
        Riff(FormatChunk(1, 2, 44100, 16) + "data" + LittleEndian(176400, 4));
    // A frame is 2 channels of 2 bytes, so these ten bytes hold two frames, "abcdefgh", and the
    // odd "ij" has to be dropped.
    const fs::path file = files.Write(header + "abcdefghij");
    std::optional<platform::WaveSound> sound = ReadWave(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(Samples(*sound), "abcdefgh");
    // Its length is what the header says: a waiting Play is bounded by it.
    EXPECT_EQ(platform::WaveLengthMs(file), 1000);
}

TEST(WaveFile, FilesItCannotPlayGiveNothing) {
    WaveFiles files;
    const std::string data = Chunk("data", "abcd");
    // The cases cut from this rely on its layout: "RIFF" at byte 0, the size at 4, "WAVE" at 8 and
    // the first chunk at 12, so byte 30 falls inside the format chunk.
    const std::string good = Riff(FormatChunk(1, 1, 8000, 16) + data);
    // Where the format is at fault the data still fills whole frames, as with eight bytes for one
    // 64-bit sample, so that a lack of samples cannot be the reason for the refusal.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"data before its format", Riff(data + FormatChunk(1, 1, 8000, 16))},
        {"no data chunk", Riff(FormatChunk(1, 1, 8000, 16))},
        {"cut inside the format", good.substr(0, 30)},
        {"ADPCM", Riff(FormatChunk(2, 1, 8000, 16) + data)},
        {"12-bit samples", Riff(FormatChunk(1, 1, 8000, 12) + data)},
        {"64-bit float", Riff(FormatChunk(3, 1, 8000, 64) + Chunk("data", "abcdefgh"))},
        {"no channels", Riff(FormatChunk(1, 0, 8000, 16) + data)},
        {"no rate", Riff(FormatChunk(1, 1, 0, 16) + data)},
        {"block size not the frame's",
         Riff(Chunk("fmt ", LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(8000, 4) +
                                LittleEndian(16000, 4) + LittleEndian(3, 2) + LittleEndian(16, 2)) +
              data)},
        {"no whole frame", Riff(FormatChunk(1, 2, 8000, 16) + Chunk("data", "abc"))},
        {"a chunk size beyond the file",
         Riff(FormatChunk(1, 1, 8000, 16)) + "LIST\xff\xff\xff\x7f"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadWave(files.Write(bytes)));
    }
    EXPECT_FALSE(ReadWave(fs::temp_directory_path() / "tolmera-no-such-file.wav"));
    // A file that cannot be opened has length 0, so a caller gets a number without having to test
    // for the file first.
    EXPECT_EQ(platform::WaveLengthMs(fs::temp_directory_path() / "tolmera-no-such-file.wav"), 0);
}
