#include "graphs/GraphEquation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Values the outputs hold before the call, to show which ones the parser leaves alone.
constexpr double UnsetM = 71;
constexpr double UnsetB = 72;
const std::string UnsetSign = "?";

struct ParseCase {
    std::string text;
    int relation;
    int failed;
    double m;
    std::string sign;
    double b;
};

const ParseCase Cases[] = {
    {"y > 2X + 1 ", 2, 0, 2, "+", 1},
    // A bare X is 1 and -X is -1: the sign before the X belongs to the slope.
    {"y <= -X - 3 ", 5, 0, -1, "-", 3},
    {"y = X + 1 ", 1, 0, 1, "+", 1},
    {"y > x ", 2, 0, 1, UnsetSign, 0},
    {"y < + X - 2 ", 3, 0, 1, "-", 2},
    {"y >= - X ", 4, 0, -1, UnsetSign, 0},
    {"y = X + ", 1, 0, 1, "+", 0},
    {"y = -999X + 4 ", 1, 0, -999, "+", 4},
    {"GDETAILS y >= 0.5X - 2 ", 4, 0, 0.5, "-", 2},
    // No operator: the X of the keyword ends an empty coefficient.
    {"GEXAMPLE 2X + 3 ", 0, 0, 0, "+", 3},
    {"y < 3x + 1 ", 3, 0, 3, "+", 1},
    {"y = 2X ", 1, 0, 2, UnsetSign, 0},
    {"y >= 2X ", 4, 0, 2, UnsetSign, 0},
    {"y = 1.5E1X + 2D1 ", 1, 0, 15, "+", 20},
    {"y = 2X + -3 ", 1, 0, 2, "-", 3},
    // Operators found later in the search order win, wherever they stand.
    {"y <> 2X + 1 ", 3, 0, 0, "+", 1},
    {"y => 2X + 1 ", 2, 0, 2, "+", 1},
    {"y = 2X > 4X + 1 ", 2, 0, 4, "+", 1},
    // No X after the operator: the outputs keep their values.
    {"GDETAILS y = 3 ", 1, 1, UnsetM, UnsetSign, UnsetB},
    {"GEXAMPLE y >= 4 ", 4, 1, UnsetM, UnsetSign, UnsetB},
    {"", 0, 1, UnsetM, UnsetSign, UnsetB},
    // No digits, or signs that do not make a number: 0.
    {"y = aX - b ", 1, 0, 0, "-", 0},
    {"y = --3X --3 ", 1, 0, 0, "-", -3},
    {"y = - 3X ", 1, 0, 0, UnsetSign, 0},
    // Beyond a double's range: infinite, never an error.
    {"y > 1e400X + 1e400 ", 2, 0, Inf, "+", Inf},
    {"y < -1e400X - 1e400 ", 3, 0, -Inf, "-", Inf},
};

} // namespace

TEST(ParseGraphEquation, ReadsRelationSlopeSignAndConstant) {
    for (const ParseCase& c : Cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        double m = UnsetM;
        double b = UnsetB;
        std::string sign = UnsetSign;
        int16_t failed = -7;
        tolmera::Relation relation = static_cast<tolmera::Relation>(-7);
        tolmera::ParseGraphEquation(text, m, b, sign, failed, relation);
        EXPECT_EQ(static_cast<int>(relation), c.relation);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(sign, c.sign);
        EXPECT_EQ(b, c.b);
    }
}

TEST(ParseGraphEquation, DropsTheOperatorAndWhatCameBeforeFromTheText) {
    std::string text = "GDETAILS y >= 4 ";
    double m = 0, b = 0;
    std::string sign;
    int16_t failed = 0;
    tolmera::Relation relation = tolmera::Relation::None;
    tolmera::ParseGraphEquation(text, m, b, sign, failed, relation);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(text, " 4 ");
}
