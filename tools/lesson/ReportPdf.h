#pragma once
// The class report as a PDF: a summary of the class with a chart per chapter (the share of the
// lesson's problems answered and right on the first try, and the problems missed most often),
// then a page per student.

#include "ClassReport.h"

#include <filesystem>
#include <string>

namespace lessontool {

// Needs a QGuiApplication. On failure returns false with the reason; no file is left.
bool WriteReportPdf(const ClassReport& report, const std::filesystem::path& file,
                    std::string& failure);

} // namespace lessontool
