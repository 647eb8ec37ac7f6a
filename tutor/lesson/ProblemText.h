#pragma once
// The problem text of the problem window: up to seven lines, centred by rows in the picture
// area, which is 552 units wide and 136 units high with rows 10 units apart.

#include "platform/Picture.h"
#include "platform/TwipsBox.h"
#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

inline constexpr int ShownProblemLines = 7;

// ProblemTextPicture: its place on Frame3D2, its units and the size of its "LF" text.
inline constexpr platform::TwipsBox ProblemTextBox{30, 150, 9045, 2145};
inline constexpr double ProblemTextUnitWidthTwips = 16.37, ProblemTextUnitHeightTwips = 15.75;
inline constexpr double ProblemTextPoints = 12;

struct ProblemTextRows {
    int first = 0; // first and last of problem lines 1 to 7 that are not blank; 0 when none
    int last = 0;
    int startRow = 4; // the row, 1 to 4, of the first line printed
};

ProblemTextRows FindProblemTextRows(const ProgramState& state);

// Clears the surface and prints the problem lines in "LF" at the given size. Keeps
// ProblemLineCount within the seven lines shown. A failure while printing beeps and shows
// "Error Displaying Text" with the advice on the fonts; what was printed stays.
void PrintProblemText(ProgramState& state, platform::Picture& picture,
                      platform::TextSurface& surface, double points);

// The text of the "Error Displaying Text" message for the platform's text of a failure.
std::string DisplayTextErrorText(const std::string& failure);

} // namespace tolmera
