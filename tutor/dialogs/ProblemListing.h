#pragma once
// The problem listing: the lesson's problems (or the one on screen) with the student's answers,
// the keys and, for the whole lesson, the total and the percentage right.

#include "platform/Printer.h"
#include "shared/ProgramState.h"

#include <ctime>

namespace tolmera {

// Prints the listing as one job, dated now (local time), and ends the document. Failures of
// the printing system come through as platform::PrintFailure.
void PrintProblemListing(const ProgramState& state, bool thisProblemOnly,
                         platform::Printer& printer);
void PrintProblemListing(const ProgramState& state, bool thisProblemOnly,
                         platform::Printer& printer, const std::tm& now);

} // namespace tolmera
