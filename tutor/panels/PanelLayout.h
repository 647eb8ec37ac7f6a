#pragma once
// Which lesson lines the study panels show and where: the heading words they drop, the span
// of lines they print, the examples' starting row and the 15-line views of the scrolling panels.

#include <cstdint>
#include <string>

namespace tolmera {

inline constexpr int ExampleShownLines = 7;
inline constexpr int WorkedShownLines = 25;
inline constexpr int DetailShownLines = 45;
inline constexpr int PanelViewLines = 15;

struct LineSpan {
    int first = 0;
    int last = 0;
    bool operator==(const LineSpan&) const = default;
};

// Blanks the heading word of the first example line: four checks, one after the other, each
// replacing everything up to and including its word by a run of blanks.
void BlankExampleHeading(std::string& line);

// Drops everything up to and including "DETAILS" from the first detail line.
void RemoveDetailsHeading(std::string& line);

// The first and last of lines 1 to count whose text is not blank; both 0 when all are.
template <typename Lines> LineSpan FilledSpan(const Lines& lines, int count);

// Row from which the examples are printed, so that their span sits in the middle of seven rows.
int ExampleTop(LineSpan span);

// Vertical print position of the examples' first line, in text-area units.
double ExampleStartY(LineSpan span);

// The span a scrolling panel opens with: line 1 to its last non-blank line within limit.
template <typename Lines> LineSpan OpeningSpan(const Lines& lines, int limit);

struct ScrollSetup {
    bool enabled = false;
    int minimum = 1;
    int maximum = 1;
    int value = 1;
    int smallStep = 1;
    int largeStep = 9;
    bool operator==(const ScrollSetup&) const = default;
};

// The scroll bar of a panel of count lines: enabled from 1 to count from 16 lines on.
ScrollSetup ScrollBarFor(int count);

// The span shown when the scroll bar stands at value in a panel of count lines.
LineSpan ScrolledSpan(int value, int count);

bool IsBlankLine(const std::string& line);

template <typename Lines> LineSpan FilledSpan(const Lines& lines, int count) {
    LineSpan span;
    for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
        if (IsBlankLine(lines[i]))
            continue;
        if (span.first == 0)
            span.first = i;
        span.last = i;
    }
    return span;
}

template <typename Lines> LineSpan OpeningSpan(const Lines& lines, int limit) {
    LineSpan span{1, 1};
    for (int i = 1; i <= limit && i < static_cast<int>(lines.size()); ++i)
        if (!IsBlankLine(lines[i]))
            span.last = i;
    return span;
}

} // namespace tolmera
