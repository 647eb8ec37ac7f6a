#pragma once
// The class report as CSV for a spreadsheet: UTF-8, a header row, one row per student and
// lesson.

#include "ClassReport.h"

#include <ostream>
#include <string>

namespace lessontool {

inline constexpr const char* ReportCsvHeader =
    "student,chapter,section,lesson,answered,right,percent,missed";

// One field. A value a spreadsheet would take for a formula (beginning with =, +, -, @, a tab
// or a carriage return) is given a leading apostrophe and quoted, so that it stays text; a
// value holding a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string& value);

void WriteReportCsv(const ClassReport& report, std::ostream& out);

} // namespace lessontool
