#pragma once
// Printing the problem listing from the tutor: the default printer or its PDF stand-in, and
// what the student is told afterwards.

#include "shared/ProgramState.h"

namespace tolmera {

// Prints the listing on the default printer (or its PDF stand-in) and tells the student of a
// failure, or of the file that stands in for the printer.
void PrintListing(const ProgramState& state, bool thisProblemOnly);

} // namespace tolmera
