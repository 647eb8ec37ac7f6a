/*
 * Draws the views of the lesson's problems through DrawLessonViews and collects what does not fit.
 * Both checks write into one set of line and message, so a line drawn alike for several problems
 * is reported once and the findings come out sorted by lesson line, then by message. Each overwide
 * line counts by itself, while a view that is too tall gives at most one finding.
 */
#include "ViewCheck.h"

#include "LessonViews.h"

#include <cmath>
#include <set>

namespace lessontool {
namespace {

std::string Pixels(double pixels) {
    return std::to_string(std::lround(pixels));
}

// The first line with ink that ends below the area: it and the lines after it are cut off.
void CheckBottom(const LessonView& view, std::set<std::pair<int, std::string>>& found) {
    const double height = view.image.height();
    for (const ViewLine& line : view.lines) {
        if (!line.printed.inked || line.printed.bottom <= height || line.lessonLine == 0)
            continue;
        found.insert({line.lessonLine, "the " + view.area + " view of " +
                                           std::to_string(view.lines.size()) +
                                           " lines is taller than its area: this line ends " +
                                           Pixels(line.printed.bottom) +
                                           " pixels down; the area holds " + Pixels(height)});
        return;
    }
}

void CheckWidths(const LessonView& view, std::set<std::pair<int, std::string>>& found) {
    const double width = view.image.width();
    for (const ViewLine& line : view.lines) {
        const PrintedLine& p = line.printed;
        if (!p.inked || p.right <= width || line.lessonLine == 0)
            continue;
        // The room left is cut down while the line's width is rounded: 389.6 pixels in a room of
        // 389.5 reads as 390 against 389, where rounding both would show 390 twice.
        found.insert({line.lessonLine, "the " + view.area + " line is " +
                                           Pixels(p.right - p.start) + " pixels wide; the " +
                                           view.area + " area holds " +
                                           std::to_string(static_cast<long>(width - p.start)) +
                                           " in \"LF\" at 12 points"});
    }
}

} // namespace

Findings CheckViews(const tolmera::ProgramState& loaded) {
    std::set<std::pair<int, std::string>> found;
    DrawLessonViews(loaded, [&](const ProblemViews& problem) {
        for (const LessonView& view : problem.views) {
            CheckWidths(view, found);
            CheckBottom(view, found);
        }
    });
    Findings findings;
    for (const auto& [line, message] : found)
        findings.push_back({line, message});
    return findings;
}

} // namespace lessontool
