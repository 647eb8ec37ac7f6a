#pragma once
// The two scans that fill the problem buffers from the loaded lesson lines, and the reading of
// a graphic problem's text.

#include "shared/ProgramState.h"

namespace tolmera {

// Forward scan from ScanLine through the next problem group.
void ScanNextProblem(ProgramState& state);

// Scan from line 1 up to the ANSWER line of CurrentProblem, rebuilding its buffers.
void RescanToCurrentProblem(ProgramState& state);

// Reads a graphic problem's text lines from ScanLine (on its PROBLEM line) up to its WORKED line.
void ReadGraphicProblem(ProgramState& state);

} // namespace tolmera
