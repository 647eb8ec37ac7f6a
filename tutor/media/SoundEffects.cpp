/*
 * Maps a verdict and a sound number to a wave file and starts it playing. The file table is
 * indexed by the enum's value, so its order must match SoundEffect.
 */
#include "media/SoundEffects.h"

#include "platform/Sound.h"

#include <algorithm>
#include <array>

namespace tolmera {
namespace {

constexpr std::array<const char*, 12> kFiles = {
    "goodjoke.wav", "congrats.wav", "glissant.wav", "right1.wav", "right2.wav", "right3.wav",
    "breaking.wav", "boingg.wav",   "boink.wav",    "wrong1.wav", "wrong2.wav", "wrong3.wav",
};

} // namespace

SoundEffect FeedbackSound(bool isRight, int number) {
    // Wrong number 2 gives 2 - 1 + 6 = 7, which is Wrong2, "boingg.wav"; numbers outside 1 to 6
    // are clamped first.
    int index = std::clamp(number, 1, 6) - 1 + (isRight ? 0 : 6);
    return static_cast<SoundEffect>(index);
}

std::string SoundEffectFile(SoundEffect effect) {
    return kFiles[static_cast<size_t>(effect)];
}

void PlaySoundEffect(SoundEffect effect) {
    platform::sndPlaySound(SoundEffectFile(effect), platform::SND_ASYNC | platform::SND_NODEFAULT);
}

} // namespace tolmera
