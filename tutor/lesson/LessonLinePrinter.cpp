/*
 * Sends a plain line out in one call, and a marked line byte by byte, where a style code changes
 * the font and prints nothing.
 */
#include "lesson/LessonLinePrinter.h"

#include "shared/StyleCodes.h"

namespace tolmera {

void PrintLessonLine(platform::TextSurface& surface, const std::string& line, bool marked,
                     double points) {
    if (!marked) {
        surface.Print(line, true);
        return;
    }
    for (char c : line) {
        auto code = static_cast<unsigned char>(c);
        if (auto style = StyleForCode(code))
            surface.SetFont(style->face, points, false, style->italic, style->underline);
        else
            surface.Print(PrintsOnScreen(code) ? std::string(1, c) : std::string(" "), false);
    }
    // The loop never ends the line, and a style still open must not run on into the next.
    surface.Print(std::string(), true);
    surface.SetFont("LF", points, false, false, false);
}

} // namespace tolmera
