#include "graphs/GraphDescription.h"

#include "graphs/GraphEquation.h"

#include <cstdio>

namespace tolmera {
namespace {

// A coefficient as a lesson writes it: 2, 0.5, -3; never an exponent for the small numbers
// lessons hold.
std::string Number(double value) {
    if (value == 0)
        return "0"; // not "-0" for a constant of 0 after a minus sign
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

const char* Operator(Relation relation) {
    switch (relation) {
    case Relation::Greater:
        return ">";
    case Relation::Less:
        return "<";
    case Relation::GreaterOrEqual:
        return ">=";
    case Relation::LessOrEqual:
        return "<=";
    default:
        return "=";
    }
}

// m x + c as it reads: "2x + 1", "x - 3", "-x", "4".
std::string RightSide(double m, double c) {
    std::string side;
    if (m == 1)
        side = "x";
    else if (m == -1)
        side = "-x";
    else if (m != 0)
        side = Number(m) + "x";
    if (side.empty())
        return Number(c);
    if (c > 0)
        side += " + " + Number(c);
    else if (c < 0)
        side += " - " + Number(-c);
    return side;
}

} // namespace

std::string DescribeGraph(const GraphEquation& equation) {
    if (equation.failed != 0)
        return "graph: axes only";
    const double c = equation.sign == "+" ? equation.b : -equation.b;
    const Relation relation = equation.relation;
    // The routines draw x = c for the vertical slope and shade by x, right or left of it.
    const bool vertical = equation.m == VerticalLineSlope;
    std::string text = "graph of ";
    text += vertical ? "x " + std::string(Operator(relation)) + " " + Number(c)
                     : "y " + std::string(Operator(relation)) + " " + RightSide(equation.m, c);
    const bool dashed = relation == Relation::Greater || relation == Relation::Less;
    text += dashed ? ": dashed line" : ": solid line";
    if (relation == Relation::Greater || relation == Relation::GreaterOrEqual)
        text += vertical ? ", shaded right" : ", shaded above";
    else if (relation == Relation::Less || relation == Relation::LessOrEqual)
        text += vertical ? ", shaded left" : ", shaded below";
    return text;
}

} // namespace tolmera
