#pragma once
// The whole graph of one graphic lesson line, as the examples and details windows show it.

#include "graphs/GraphDescription.h"
#include "platform/Picture.h"

#include <cstdint>
#include <string>

namespace tolmera {

// Where the graph lies in its picture: six graph units each way along both axes from the
// origin at picture point (75, 95); the axes in palette colour 1, the line and its shading
// in 12.
inline constexpr int16_t GraphUnitsEachWay = 6;
inline constexpr int16_t GraphOriginX = 75;
inline constexpr int16_t GraphOriginY = 95;
inline constexpr int16_t GraphAxesColour = 1;
inline constexpr int16_t GraphLineColour = 12;

// Clears the picture and draws the axes, then the line and shading of the equation in the
// graphic line (its keyword included). A line without an X after its relation operator gets
// the axes alone. Showing and enabling the picture is left to the window. Returns what was
// read from the line.
GraphEquation DrawEquationGraph(platform::Picture& picture, const std::string& graphicLine);

} // namespace tolmera
