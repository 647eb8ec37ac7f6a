#pragma once
// The bytes of a lesson file as the tests write them: the count line, then each line ended by
// CR LF, with PROBLEM and ANSWER as their token bytes; and a small lesson in those bytes.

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

// A small complete lesson whose problem k has the key keys[k - 1]; text names the wording of
// every problem ("Problem 1", "Problem 2", ...).
inline std::string SmallLesson(const std::string& keys, const std::string& text = "Problem") {
    std::vector<std::string> lines{"SECTION 1: A lesson", "INSTRUCTIONS Choose.",
                                   "EXAMPLE  An example", "DETAIL  A detail"};
    for (size_t k = 1; k <= keys.size(); ++k) {
        std::string n = std::to_string(k);
        lines.push_back(PROBLEM + " " + n + ". " + text + " " + n);
        lines.push_back("A) one   B) two   C) three   D) four");
        lines.push_back("WORKED  Solution " + n);
        lines.push_back(ANSWER + " " + keys.substr(k - 1, 1));
    }
    return LessonBytes(lines);
}

} // namespace testsupport
