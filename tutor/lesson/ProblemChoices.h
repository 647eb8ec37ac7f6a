#pragma once
// The choices a problem lists in its shown lines ("A) gone    B) went ..."), each from its
// letter to the next letter or the end of its line, so that a screen reader can tell what
// each answer button stands for.

#include "shared/ProgramState.h"

#include <array>
#include <string>

namespace tolmera {

// A problem's choices, A to D, one answer button each.
inline constexpr int AnswerChoices = 4;

// The texts of choices A to D ("B) went"); empty for a letter the lines do not list.
std::array<std::string, AnswerChoices> ProblemChoiceTexts(const ProgramState& state);

} // namespace tolmera
