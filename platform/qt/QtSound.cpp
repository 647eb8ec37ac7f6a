/*
 * Plays each sound with a QSoundEffect of its own, so one call does not replace the sound of
 * another. Play either returns at once and leaves the effect to signals that start and delete it,
 * or runs a nested event loop until the sound ends, fails or exceeds its time. WaveLengthMs
 * supplies that time from the file's chunk headers, without reading the samples.
 */
#include "platform/qt/QtSound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <fstream>

namespace platform {

int WaveLengthMs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    // The limit on chunks bounds the search in a file that has no data chunk near its start.
    for (int chunks = 0; chunks < 64; ++chunks) {
        char header[8];
        if (!in.read(header, 8))
            return 0;
        // Little-endian. Each byte is made unsigned first, since a negative char would set all the
        // higher bits.
        uint32_t size = static_cast<uint8_t>(header[4]) | static_cast<uint8_t>(header[5]) << 8 |
                        static_cast<uint8_t>(header[6]) << 16 |
                        static_cast<uint32_t>(static_cast<uint8_t>(header[7])) << 24;
        std::string id(header, 4);
        if (id == "fmt " && size >= 16) {
            char fmt[16];
            if (!in.read(fmt, 16))
                return 0;
            byteRate = static_cast<uint8_t>(fmt[8]) | static_cast<uint8_t>(fmt[9]) << 8 |
                       static_cast<uint8_t>(fmt[10]) << 16 |
                       static_cast<uint32_t>(static_cast<uint8_t>(fmt[11])) << 24;
            // Chunks are padded to an even length: of an 18-byte chunk 2 bytes are left to skip,
            // of a 17-byte one also 2, the last being padding.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 44100 bytes at 22050 bytes a second give 2000 ms. The product needs 64 bits, and a
            // data chunk before any format chunk gives 0.
            return byteRate ? static_cast<int>(uint64_t(size) * 1000 / byteRate) : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

void QtSound::Play(const std::filesystem::path& file, bool wait) {
    // Without an audio device every sound is silence, and nothing waits for one.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    auto finished = [effect] {
        return effect->status() == QSoundEffect::Error ||
               (effect->status() == QSoundEffect::Ready && !effect->isPlaying());
    };
    if (!wait) {
        // The effect lives until it has played or failed.
        connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error)
                effect->deleteLater();
            else if (effect->status() == QSoundEffect::Ready)
                effect->play();
        });
        // The source may have become ready before the signals were connected, in which case no
        // statusChanged would start it.
        if (effect->status() == QSoundEffect::Ready)
            effect->play();
        return;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    // This signal also comes when playing starts; finished() is false then, so the loop goes on.
    connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (finished())
            loop.quit();
    });
    // A sound of 3000 ms gets 5000 ms, which leaves time for loading; an unreadable length leaves
    // 2000 ms.
    limit.start(WaveLengthMs(file) + 2000);
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
    // A quit before exec has no effect, so after an early error the loop must not be entered.
    if (effect->status() != QSoundEffect::Error)
        loop.exec();
    effect->stop();
    delete effect;
}

} // namespace platform
