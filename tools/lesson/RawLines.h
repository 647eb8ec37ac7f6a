#pragma once
// A file's lines as the tutor's line reader ends them: at CR LF, and also at a lone LF or a
// lone CR; each line says whether it ended with CR LF, as the tutor's own files do.

#include <string>
#include <vector>

namespace lessontool {

struct RawLine {
    std::string text;
    bool crlf; // ended by CR LF, or the last line without a line end
};

std::vector<RawLine> SplitRawLines(const std::string& bytes);

// The texts of the lines alone.
std::vector<std::string> SplitLines(const std::string& bytes);

} // namespace lessontool
