#pragma once
// The blocks of a loaded lesson as the tutor's scans cut them: each block runs from the line
// holding its keyword up to the line holding the next block's keyword. The walk reports what
// the scans would take wrongly: blocks out of order, a group without its worked solution,
// lines beyond what a block keeps or shows, and graphic lines the panels would not draw.

#include "Finding.h"

#include <string>
#include <vector>

namespace lessontool {

struct BlockWalk {
    Findings findings;             // in lesson line numbers
    std::vector<int> problemLines; // lines that begin a problem block
    std::vector<int> answerLines;  // lines that end a group as its ANSWER
};

// lines[1..count] are the expanded lesson lines; lines[0] is unused.
BlockWalk WalkBlocks(const std::vector<std::string>& lines, int count);

} // namespace lessontool
