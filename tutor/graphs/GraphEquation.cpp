#include "graphs/GraphEquation.h"

#include "platform/Ansi.h"
#include "platform/NumberFormat.h"

#include <array>
#include <cmath>
#include <string_view>

namespace tolmera {

namespace {

// The operators in the order they are looked for; a later one found overrides an earlier
// one, so ">=" wins over both "=" and ">".
constexpr std::array<std::string_view, 5> RelationOperators = {"=", ">", "<", ">=", "<="};

// What follows the character at index `index`.
std::string After(const std::string& text, size_t index) {
    return text.substr(index + 1);
}

// The slope written before an X (the X included). A bare X means 1 and -X means -1, as the
// lessons write y = X + 1; otherwise the slope is the number the text starts with.
double Slope(const std::string& upToX) {
    const std::string bare = platform::TrimBlanks(upToX.substr(0, upToX.size() - 1));
    if (bare.empty() || bare == "+")
        return 1;
    if (bare == "-")
        return -1;
    return platform::LeadingNumber(upToX);
}

} // namespace

void ParseGraphEquation(std::string& text, double& m, double& b, std::string& sign, int16_t& failed,
                        Relation& relation) {
    failed = 0;
    relation = Relation::None;
    // Index of the operator's last character; the text after it is kept.
    size_t cut = std::string::npos;
    for (size_t i = 0; i < RelationOperators.size(); ++i) {
        const size_t at = text.find(RelationOperators[i]);
        if (at != std::string::npos) {
            relation = static_cast<Relation>(i + 1);
            cut = at + RelationOperators[i].size() - 1;
        }
    }
    if (cut != std::string::npos)
        text = After(text, cut);

    const size_t x = text.find_first_of("Xx");
    if (x == std::string::npos) {
        failed = 1;
        return;
    }
    m = Slope(text.substr(0, x + 1));
    text = After(text, x);

    if (const size_t plus = text.find('+'); plus != std::string::npos) {
        sign = "+";
        text = After(text, plus);
    }
    if (const size_t minus = text.find('-'); minus != std::string::npos) {
        sign = "-";
        text = After(text, minus);
    }
    b = platform::LeadingNumber(text);
}

void PlotGraphEquation(platform::Picture& picture, double m, int16_t sx, int16_t sy, int16_t xc,
                       int16_t yc, double b, const std::string& sign, Relation relation,
                       int16_t colour) {
    const double c = sign == "+" ? b : -b;
    const int u = sx + 1;
    const bool vertical = m == VerticalLineSlope;

    // Only -999 itself marks the vertical line; any steeper slope is an ordinary line, drawn
    // from the same end points as the shading's boundary.
    const double y1 = vertical ? -u : m * -u + c;
    const double y2 = vertical ? u : m * u + c;
    // nearbyint under the default rounding mode sends halves to the even neighbour, and it
    // stays a double, so an infinite c never meets an integer conversion.
    const double x1 = vertical ? std::nearbyint(xc + 8 * c) : xc - 8 * u;
    const double x2 = vertical ? std::nearbyint(xc + 8 * c) : xc + 8 * u;
    const double py1 = yc - 5 * y1;
    const double py2 = yc - 5 * y2;

    const bool strict = relation == Relation::Greater || relation == Relation::Less;
    picture.SetDrawStyle(strict ? platform::DrawStyle::Dash : platform::DrawStyle::Solid);
    // A slope or constant too large for a double leaves no drawable end point.
    if (std::isfinite(x1) && std::isfinite(x2) && std::isfinite(py1) && std::isfinite(py2))
        picture.Line(x1, py1, x2, py2, colour);
    picture.SetDrawStyle(platform::DrawStyle::Solid);
    picture.SetAutoRedraw(false);
    picture.SetAutoRedraw(true);

    const bool above = relation == Relation::Greater || relation == Relation::GreaterOrEqual;
    const bool below = relation == Relation::Less || relation == Relation::LessOrEqual;
    if (!above && !below)
        return;

    // The grid is over the fixed plotting rectangle, so it stays bounded whatever m and c are;
    // comparisons with a NaN boundary are simply false.
    const int left = xc - 8 * u;
    const int right = xc + 8 * u;
    const int top = yc - 5 * (sy + 1);
    const int bottom = yc + 5 * (sy + 1);
    for (int py = top; py <= bottom; py += 3) {
        for (int px = left; px <= right; px += 3) {
            const double x = (px - xc) / 8.0;
            const double y = (yc - py) / 5.0;
            const double edge = vertical ? c : m * x + c;
            const double value = vertical ? x : y;
            if (above ? value > edge : value < edge)
                picture.PSet(px, py, colour);
        }
        picture.SetAutoRedraw(false);
        picture.SetAutoRedraw(true);
    }
}

} // namespace tolmera
