#include "shared/LessonText.h"

#include "shared/StyleCodes.h"

namespace tolmera {

void PrintLessonLine(platform::TextSurface& surface, const std::string& line, bool marked,
                     double plainStart, double points) {
    if (!marked) {
        surface.SetCurrentX(plainStart);
        surface.Print(line, true);
        return;
    }
    for (char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (std::optional<TextStyle> style = StyleForCode(code))
            surface.SetFont(style->face, points, false, style->italic, style->underline);
        else
            surface.Print(PrintsOnScreen(code) ? std::string(1, c) : std::string(" "), false);
    }
    surface.Print("", true);
    const TextStyle plain = PlainStyle();
    surface.SetFont(plain.face, points, false, plain.italic, plain.underline);
}

std::string ShownLessonLine(const std::string& line, bool marked) {
    if (!marked)
        return line;
    std::string shown;
    for (char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (!StyleForCode(code))
            shown += PrintsOnScreen(code) ? c : ' ';
    }
    return shown;
}

} // namespace tolmera
