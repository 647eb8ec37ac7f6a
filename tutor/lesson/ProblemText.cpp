/*
 * Prints the shown problem lines centred by rows, finding the block of used lines first so that
 * blank lines inside it keep their row while those around it take none. The message for a failed
 * print is worded here too.
 */
#include "lesson/ProblemText.h"

#include "platform/Ansi.h"
#include "platform/FaceNames.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "shared/LessonText.h"

#include <cmath>

namespace tolmera {

ProblemTextRows FindProblemTextRows(const ProgramState& state) {
    ProblemTextRows rows;
    for (int i = 1; i <= ShownProblemLines; ++i) {
        if (platform::TrimBlanks(state.ProblemLines[i]).empty())
            continue;
        if (rows.first == 0)
            rows.first = i;
        rows.last = i;
    }
    double spare = ShownProblemLines - (rows.last - rows.first + 1);
    rows.startRow = static_cast<int>(std::floor(spare / 2)) + 1;
    return rows;
}

std::string DisplayTextErrorText(const std::string& failure) {
    return failure + ".  You may have to install the LF.TTF and LFBOLD.TTF fonts (located in "
                     "\\WINDOWS\\SYSTEM) by using the Control Panel or call KESTRAVEN technical "
                     "support.";
}

void PrintProblemText(ProgramState& state, platform::Picture& picture,
                      platform::TextSurface& surface, double points) {
    try {
        ProblemTextRows rows = FindProblemTextRows(state);
        picture.Cls();
        surface.SetFont(platform::LessonFace, points, false, false, false);
        if (state.ProblemLineCount > ShownProblemLines)
            state.ProblemLineCount = ShownProblemLines;
        surface.SetCurrentY(10.0 * rows.startRow);
        // With no text both rows are 0, and the test on first keeps ProblemLines[0] from being
        // printed.
        for (int i = rows.first; rows.first > 0 && i <= rows.last; ++i) {
            surface.SetCurrentX(10);
            PrintLessonLine(surface, state.ProblemLines[i], state.ProblemLineMarked[i], 10, points);
        }
    } catch (const platform::RuntimeError& failure) {
        platform::ReportFailure(DisplayTextErrorText(failure.what()), "Error Displaying Text");
    }
}

} // namespace tolmera
