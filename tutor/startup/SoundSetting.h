#pragma once
// The sound on/off setting, kept in a one-line file in the data directory.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

// The setting file's full name, or "" when there is no data directory.
std::string SoundSettingPath(const ProgramState& state);

// SoundsOn becomes True, then takes the file's value; failures are silent.
void LoadSoundSetting(ProgramState& state);

// Writes SoundsOn as " 0 " or "-1 " and CR LF; failures are silent.
void SaveSoundSetting(const ProgramState& state);

} // namespace tolmera
