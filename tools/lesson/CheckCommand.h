#pragma once
// The check command: checks every path named and tells by its result what it found.

#include <ostream>
#include <string>
#include <vector>

namespace lessontool {

inline constexpr int CheckClean = 0;
inline constexpr int CheckFoundFaults = 1;
inline constexpr int CheckBadUsage = 2;

// Findings go to out, one "file:line: message" each; a summary and usage errors go to err.
// Needs a QGuiApplication for the font measurements.
int RunCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);

} // namespace lessontool
