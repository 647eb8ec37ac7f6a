#pragma once
// The progress file PROGRT2.DAT in the data directory: what the student did with every problem
// answered, for the progress window, the review and the teacher's report. Text, lines ended by
// CR LF: the version line, then one line a problem, sorted, of seven fields parted by one blank:
//
//     TOLMERA2 PROGRESS 1
//     3 2 7 9f3a00c1 W 2 2026-03-14
//
// chapter, section, problem number, the hash of the problem's text, the first verdict (R right,
// W wrong), the review box (0 when not in review, else 1 to 5) and the day the problem is due
// for review ("-" in box 0).

#include "progress/ProgressDate.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolmera {

inline constexpr const char* ProgressFileName = "PROGRT2.DAT";
inline constexpr const char* ProgressVersionLine = "TOLMERA2 PROGRESS 1";

struct ProblemPlace {
    int chapter = 0;
    int section = 0;
    int problem = 0;
    auto operator<=>(const ProblemPlace&) const = default;
};

struct ProgressEntry {
    uint32_t hash = 0;
    bool firstRight = false;
    int box = 0; // 0: not in review
    Date due{};  // meaningful in boxes 1 to 5 only
    bool operator==(const ProgressEntry&) const = default;
};

using ProgressBook = std::map<ProblemPlace, ProgressEntry>;

// The file's lines without their line ends, the version line first.
std::vector<std::string> ProgressLines(const ProgressBook& book);

// Reads a whole progress file. A file that is empty, lacks the version line, ends inside a
// line, or holds a line that is not an entry as written above (or a problem twice) is
// garbled: nothing is returned and reason says where.
std::optional<ProgressBook> ParseProgress(const std::string& bytes, std::string& reason);

} // namespace tolmera
