#pragma once
// A linear equation or inequality in x and y, read from a lesson's graphic line and drawn as
// its line and, for an inequality, a dotted shading of the side that satisfies it.

#include "platform/Picture.h"

#include <cstdint>
#include <string>

namespace tolmera {

// The slope that stands for a vertical line x = c; lesson texts write it as -999X.
inline constexpr double VerticalLineSlope = -999;

// The relation ParseGraphEquation reads, numbered as the operators are looked for.
enum class Relation : int16_t {
    None = 0,
    Equal = 1,          // "="  solid line, no shading
    Greater = 2,        // ">"  dashed line, shading above
    Less = 3,           // "<"  dashed line, shading below
    GreaterOrEqual = 4, // ">=" solid line, shading above
    LessOrEqual = 5,    // "<=" solid line, shading below
};

// Reads y <relation> m X <sign> b from text. The relation operator and everything before it
// are dropped from text; the first X (either case) of what is left ends the slope m, which is
// 1 for a bare X and -1 for -X. failed is 1 when no X is left, and m, b and sign are then
// unchanged. Malformed numbers read as
// whatever their leading digits spell (0 without digits); nothing is ever reported.
void ParseGraphEquation(std::string& text, double& m, double& b, std::string& sign, int16_t& failed,
                        Relation& relation);

// Draws the line y = m x + c (c = b for sign "+", else -b), or the vertical line x = c when
// m is VerticalLineSlope, across sx + 1 graph units either side of the centre (xc, yc), and
// shades the side the relation asks for with points on a 3-unit grid over the plotting
// rectangle. Strict inequalities get a dashed line; the line style is left solid.
void PlotGraphEquation(platform::Picture& picture, double m, int16_t sx, int16_t sy, int16_t xc,
                       int16_t yc, double b, const std::string& sign, Relation relation,
                       int16_t colour);

} // namespace tolmera
