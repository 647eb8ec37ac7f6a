#pragma once
// The whole graph of one graphic lesson line, as the examples and details windows show it.

#include "graphs/GraphDescription.h"
#include "platform/Picture.h"

#include <string>

namespace tolmera {

// Clears the picture and draws the axes, then the line and shading of the equation in the
// graphic line (its keyword included). A line without an X after its relation operator gets
// the axes alone. Showing and enabling the picture is left to the window. Returns what was
// read from the line.
GraphEquation DrawEquationGraph(platform::Picture& picture, const std::string& graphicLine);

} // namespace tolmera
