#pragma once
// The sound device of the tutor: waveform files played with Qt Multimedia.

#include "platform/Sound.h"

#include <QObject>

namespace platform {

class QtSound : public QObject, public SoundDevice {
    Q_OBJECT
  public:
    using QObject::QObject;
    void Play(const std::filesystem::path& file, bool wait) override;
};

// The length of a PCM WAV file in milliseconds, or 0 when the header cannot be read.
int WaveLengthMs(const std::filesystem::path& file);

} // namespace platform
