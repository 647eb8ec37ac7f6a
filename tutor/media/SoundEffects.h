#pragma once
// The sound effects of the feedback window, six for a right answer and six for a wrong one.
// The opening and closing sounds are played by the start-up (startup/ProgramSounds.h).

#include <string>

namespace tolmera {

enum class SoundEffect {
    Right1, // "goodjoke.wav"
    Right2,
    Right3,
    Right4,
    Right5,
    Right6,
    Wrong1, // "breaking.wav"
    Wrong2,
    Wrong3,
    Wrong4,
    Wrong5,
    Wrong6,
};

// The effect number 1 to 6 of the right or the wrong set.
SoundEffect FeedbackSound(bool isRight, int number);

std::string SoundEffectFile(SoundEffect effect);

// Starts the effect in the background; a file that cannot be played is silence. The callers
// decide whether sounds are on.
void PlaySoundEffect(SoundEffect effect);

} // namespace tolmera
