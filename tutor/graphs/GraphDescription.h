#pragma once
// What a graph shows, in words for a screen reader: the equation or inequality as it is drawn,
// the kind of line and the side shaded ("graph of y > 2x + 1: dashed line, shaded above").

#include "graphs/GraphEquation.h"

#include <cstdint>
#include <string>

namespace tolmera {

// What ParseGraphEquation returned for a graphic line.
struct GraphEquation {
    double m = 0;
    double b = 0;
    std::string sign;
    int16_t failed = 0;
    Relation relation = Relation::None;
};

std::string DescribeGraph(const GraphEquation& equation);

} // namespace tolmera
