#pragma once
// One thing a check found in a file: the file's line (1-based) and what would go wrong.

#include <string>
#include <vector>

namespace lessontool {

struct Finding {
    int line;
    std::string message;
    bool operator==(const Finding&) const = default;
};

using Findings = std::vector<Finding>;

} // namespace lessontool
