/*
 * Measures problem lines off screen on a one-pixel image with a fixed resolution. The area and the
 * line widths come out in the same pixels, so they can be compared directly. A plain line is
 * measured as one string; a marked line is the sum of its single bytes, each in the style then in
 * force.
 */
#include "ProblemWidth.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"
#include "shared/StyleCodes.h"

#include <QFontMetricsF>
#include <QImage>

namespace lessontool {
namespace {

constexpr double AreaTwips = 9045;
constexpr double UnitTwips = 16.37;
constexpr double LineStartUnits = 10;
constexpr double TwipsPerPixel = 15;
constexpr double Points = 12;

// A paint device at 96 DPI, so that a pixel is 15 twips whatever the screen says.
const QImage& Device() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 96 dots an inch are 3779.5 a metre, rounded to 3780.
        int dotsPerMeter = static_cast<int>(96 / 0.0254 + 0.5);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return image;
}

QFontMetricsF Metrics(const tolmera::TextStyle& style) {
    return QFontMetricsF(
        platform::FaceFont(style.face, Points, false, style.italic, style.underline), &Device());
}

} // namespace

double ProblemAreaPixels() {
    // 9045 less 163.7 twips is 8881.3, or about 592.1 pixels.
    return (AreaTwips - LineStartUnits * UnitTwips) / TwipsPerPixel;
}

double ProblemLinePixels(const std::string& text, bool marked) {
    // Made at the first call and kept, so the application object must exist by then.
    static const QFontMetricsF plain = Metrics(tolmera::PlainStyle());
    // Blanks at the end print nothing that could be cut off.
    std::string line = text.substr(0, text.find_last_not_of(' ') + 1);
    if (!marked)
        return plain.horizontalAdvance(platform::FromAnsi(line));
    QFontMetricsF metrics = plain;
    double width = 0;
    for (char c : line) {
        auto code = static_cast<unsigned char>(c);
        // A style code has no width itself and holds until the next code; each line starts plain.
        if (auto style = tolmera::StyleForCode(code)) {
            metrics = Metrics(*style);
            continue;
        }
        std::string shown = tolmera::PrintsOnScreen(code) ? std::string(1, c) : std::string(" ");
        width += metrics.horizontalAdvance(platform::FromAnsi(shown));
    }
    return width;
}

} // namespace lessontool
