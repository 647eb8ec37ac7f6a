#pragma once
// The bytes of a lesson file as the tests write them: the count line, then each line ended by
// CR LF, with PROBLEM and ANSWER as their token bytes.

#include <string>
#include <vector>

namespace testsupport {

inline const std::string PROBLEM = "\x7F";
inline const std::string ANSWER = "\x80";

inline std::string LessonBytes(const std::vector<std::string>& lines) {
    std::string bytes = std::to_string(lines.size()) + "\r\n";
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace testsupport
