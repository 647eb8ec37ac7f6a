#pragma once
// The readable form of a lesson and the lesson file the tutor reads. The source is UTF-8
// text with the keywords spelled out and no count line; the lesson file has the count line,
// CR LF line ends, Windows-1252 bytes, and PROBLEM and ANSWER as the token bytes 127 and 128.

#include <optional>
#include <string>
#include <vector>

namespace lessontool {

struct SourceError {
    int line;   // 1-based
    int column; // 1-based, in characters
    std::string message;
};

struct PackResult {
    std::string bytes; // the lesson file, when there are no errors
    std::vector<SourceError> errors;
};

PackResult Pack(const std::string& source);

// The readable form of a lesson file: every token becomes its word or its blanks, the count
// line goes, the text becomes UTF-8 with LF line ends.
std::string Unpack(const std::string& lessonFile);

} // namespace lessontool
