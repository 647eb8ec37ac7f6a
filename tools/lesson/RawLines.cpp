/*
 * Walks the bytes from one CR or LF to the next, cutting out the text between them.
 */
#include "RawLines.h"

namespace lessontool {

std::vector<RawLine> SplitRawLines(const std::string& bytes) {
    std::vector<RawLine> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back({bytes.substr(start), true});
            break;
        }
        // CR LF is taken as one end, or it would leave an empty line between. "a", CR LF, "b", CR,
        // "c" gives three lines, of which only "b" has crlf false.
        bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        lines.push_back({bytes.substr(start, end - start), crlf});
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (RawLine& line : SplitRawLines(bytes))
        lines.push_back(std::move(line.text));
    return lines;
}

} // namespace lessontool
