#pragma once
// The opening and closing sound effects.

namespace tolmera {

// "t2intro.wav", in the background.
void PlayOpeningSound();

// "t2exit.wav", waiting until it has finished.
void PlayClosingSound();

} // namespace tolmera
