#pragma once
// How wide a problem line prints in the problem window, whose text starts 10 units from the
// left of a 9045-twip area with 16.37-twip units, in the "LF" face at 12 points.

#include <string>

namespace lessontool {

// Pixels (15 twips each) from the line's start to the area's right edge.
double ProblemAreaPixels();

// The printed width of a problem line in pixels, measured as the problem window prints it:
// a plain line whole, a marked line byte by byte with its style codes switching the face;
// blanks at its end do not count.
// The line is Windows-1252 text. Needs a QGuiApplication.
double ProblemLinePixels(const std::string& line, bool marked);

} // namespace lessontool
