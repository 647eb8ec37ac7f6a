/*
 * Prints or collects one lesson line. Unmarked lines pass through whole; marked ones go through
 * WalkStyleCodes, which separates style codes from text bytes, so the printed and the collected
 * form agree.
 */
#include "shared/LessonText.h"

#include "shared/StyleCodes.h"

namespace tolmera {
namespace {

// The cast matters where char is signed: byte 200 would otherwise be negative.
char ShownOnScreen(char c) {
    return PrintsOnScreen(static_cast<unsigned char>(c)) ? c : ' ';
}

} // namespace

void PrintLessonLine(platform::TextSurface& surface, const std::string& line, bool marked,
                     double plainStart, double points) {
    if (!marked) {
        surface.SetCurrentX(plainStart);
        surface.Print(line, true);
        return;
    }
    WalkStyleCodes(
        line,
        [&](const TextStyle& style) {
            surface.SetFont(style.face, points, false, style.italic, style.underline);
        },
        [&](char c) { surface.Print(std::string(1, ShownOnScreen(c)), false); });
    surface.Print("", true);
    const TextStyle plain = PlainStyle();
    // Unmarked lines set no font themselves, so a style left on here would carry into them.
    surface.SetFont(plain.face, points, false, plain.italic, plain.underline);
}

std::string ShownLessonLine(const std::string& line, bool marked) {
    if (!marked)
        return line;
    std::string shown;
    // Bytes 182, 'A', 187, 200 give "A ": both codes vanish, and 200 becomes a blank.
    WalkStyleCodes(
        line, [](const TextStyle&) {}, [&](char c) { shown += ShownOnScreen(c); });
    return shown;
}

} // namespace tolmera
