/*
 * Plays two sound files by name; SND_NODEFAULT keeps Windows silent when one cannot be found.
 */
#include "startup/ProgramSounds.h"

#include "platform/Sound.h"

namespace tolmera {

void PlayOpeningSound() {
    platform::sndPlaySound("t2intro.wav", platform::SND_ASYNC | platform::SND_NODEFAULT);
}

void PlayClosingSound() {
    platform::sndPlaySound("t2exit.wav", platform::SND_NODEFAULT);
}

} // namespace tolmera
