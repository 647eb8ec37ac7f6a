/*
 * Turns the book into the lines of the progress file and reads such a file back strictly.
 * ParseProgress cuts the bytes into lines, compares the first with the version line and passes
 * each later one to ParseEntry, which checks it field by field. One bad line rejects the whole
 * file, so the caller gets either a complete book or a reason, not part of a book.
 */
#include "progress/ProgressFile.h"

#include "shared/ProgramState.h"

#include <cstdio>

namespace tolmera {
namespace {

constexpr int MaxBox = 5;

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // The <= lets a blank at the end of the line yield a last, empty field. Two blanks in a row
    // yield an empty field as well, so stray blanks upset the count of seven instead of being
    // skipped.
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos)
            end = line.size();
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A whole number of one to three digits (no sign, no blanks) within 1..limit.
std::optional<int> SmallNumber(const std::string& field, int limit) {
    // Three digits at most keep the value below 1000, so the sum cannot overflow. Leading zeros
    // pass: "007" reads as 7.
    if (field.empty() || field.size() > 3)
        return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > limit)
        return std::nullopt;
    return value;
}

// Takes exactly eight lower-case hex digits, as %08x writes them. Eight digits fill 32 bits, so
// the value cannot overflow.
std::optional<uint32_t> Hash(const std::string& field) {
    if (field.size() != 8)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : field) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

// One entry line; nothing when any field is off.
std::optional<std::pair<ProblemPlace, ProgressEntry>> ParseEntry(const std::string& line) {
    std::vector<std::string> f = SplitFields(line);
    if (f.size() != 7)
        return std::nullopt;
    auto chapter = SmallNumber(f[0], 99);
    auto section = SmallNumber(f[1], 99);
    auto problem = SmallNumber(f[2], MaxProblems);
    auto hash = Hash(f[3]);
    if (!chapter || !section || !problem || !hash || (f[4] != "R" && f[4] != "W"))
        return std::nullopt;
    if (f[5].size() != 1 || f[5][0] < '0' || f[5][0] > '0' + MaxBox)
        return std::nullopt;
    ProgressEntry entry;
    entry.hash = *hash;
    entry.firstRight = f[4] == "R";
    entry.box = f[5][0] - '0';
    // The box decides the form of the last field: box 0 takes only "-" and leaves due at its
    // default, while boxes 1 to 5 need a real date.
    if (entry.box == 0) {
        if (f[6] != "-")
            return std::nullopt;
    } else {
        auto due = ParseDate(f[6]);
        if (!due)
            return std::nullopt;
        entry.due = *due;
    }
    return std::make_pair(ProblemPlace{*chapter, *section, *problem}, entry);
}

} // namespace

std::vector<std::string> ProgressLines(const ProgressBook& book) {
    std::vector<std::string> lines{ProgressVersionLine};
    // The map runs by chapter, then section, then problem, which gives the file its sorted order.
    for (const auto& [place, entry] : book) {
        char hash[9];
        std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(entry.hash));
        lines.push_back(std::to_string(place.chapter) + " " + std::to_string(place.section) + " " +
                        std::to_string(place.problem) + " " + hash + " " +
                        (entry.firstRight ? "R" : "W") + " " + std::to_string(entry.box) + " " +
                        (entry.box == 0 ? std::string("-") : FormatDate(entry.due)));
    }
    return lines;
}

std::optional<ProgressBook> ParseProgress(const std::string& bytes, std::string& reason) {
    if (bytes.empty()) {
        reason = "the file is empty";
        return std::nullopt;
    }
    ProgressBook book;
    size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            // The writer ends every line; a file cut short ends inside one.
            reason = "line " + std::to_string(number) + " is cut short";
            return std::nullopt;
        }
        std::string line = bytes.substr(start, end - start);
        // CR LF is skipped as one line end, and a lone CR or LF counts as one too. The version
        // line is 19 characters long, so with CR LF the second line starts at 21.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (number == 1) {
            if (line != ProgressVersionLine) {
                reason = "line 1 is not \"" + std::string(ProgressVersionLine) + "\"";
                return std::nullopt;
            }
            continue;
        }
        auto entry = ParseEntry(line);
        // insert refuses a place the book already holds. In that case entry still has a value,
        // which picks the wording of the reason below.
        if (!entry || !book.insert(*entry).second) {
            reason = "line " + std::to_string(number) +
                     (entry ? " names a problem a second time" : " is not a progress entry");
            return std::nullopt;
        }
    }
    return book;
}

} // namespace tolmera
