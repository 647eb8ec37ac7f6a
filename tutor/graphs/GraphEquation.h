#pragma once
// A linear equation or inequality in x and y, read from a lesson's graphic line and drawn as
// its line and, for an inequality, a dotted shading of the side that satisfies it.

#include "platform/Picture.h"

#include <cstdint>
#include <string>

namespace tolmera {

// The slope that stands for a vertical line x = c; lesson texts write it as -999X.
inline constexpr double VerticalLineSlope = -999;

// Relation codes returned by ParseGraphEquation.
inline constexpr int16_t RelationNone = 0;
inline constexpr int16_t RelationEqual = 1;          // "="  solid line, no shading
inline constexpr int16_t RelationGreater = 2;        // ">"  dashed line, shading above
inline constexpr int16_t RelationLess = 3;           // "<"  dashed line, shading below
inline constexpr int16_t RelationGreaterOrEqual = 4; // ">=" solid line, shading above
inline constexpr int16_t RelationLessOrEqual = 5;    // "<=" solid line, shading below

// Reads y <relation> m X <sign> b from text. The relation operator and everything before it
// are dropped from text; the first X (either case) of what is left ends the slope m, which is
// 1 for a bare X and -1 for -X. failed is 1 when no X is left, and m, b and sign are then
// unchanged. Malformed numbers read as
// whatever their leading digits spell (0 without digits); nothing is ever reported.
void ParseGraphEquation(std::string& text, double& m, double& b, std::string& sign, int16_t& failed,
                        int16_t& relation);

// Draws the line y = m x + c (c = b for sign "+", else -b), or the vertical line x = c when
// m is VerticalLineSlope, across sx + 1 graph units either side of the centre (xc, yc), and
// shades the side the relation asks for with points on a 3-unit grid over the plotting
// rectangle. Strict inequalities get a dashed line; the line style is left solid.
void PlotGraphEquation(platform::Picture& picture, double m, int16_t sx, int16_t sy, int16_t xc,
                       int16_t yc, double b, const std::string& sign, int16_t relation,
                       int16_t colour);

} // namespace tolmera
