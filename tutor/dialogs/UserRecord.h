#pragma once
// The user record TOLMERA2.DAT in the data directory: two lines kept as they were read, then
// the student's name, each ended by CR LF.

#include "shared/ProgramState.h"

namespace tolmera {

// Reads the three lines into UserRecordLine1, UserRecordLine2 and StudentName. A missing or
// short file is passed over in silence; the values not read keep what they held.
void LoadUserRecord(ProgramState& state);

// Writes the three values safely. A failure beeps and shows "Save Name Error"; the values in
// memory stay as they are.
void SaveUserRecord(const ProgramState& state);

} // namespace tolmera
