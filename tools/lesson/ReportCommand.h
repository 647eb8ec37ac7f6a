#pragma once
// The report command: the class's progress from the students' data directories, as CSV or
// PDF. Reads only.

#include <ostream>
#include <string>
#include <vector>

namespace lessontool {

inline constexpr int ReportDone = 0;
inline constexpr int ReportUnreadable = 2; // also bad usage

inline constexpr const char* ReportUsage =
    "Usage: tolmera2-lesson report DIR... [--course DIR] [-o FILE.csv|FILE.pdf] [-q]\n";

// args are those after "report". The CSV goes to out when no -o is given; each file that
// cannot be read or parsed, progress (unless -q) and usage errors go to err. The PDF needs a
// QGuiApplication.
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lessontool
