#include "panels/PanelLayout.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <cmath>

namespace tolmera {
namespace {

// Everything up to and including word becomes blanks blanks; the rest of the line stays.
void ReplaceThrough(std::string& line, const std::string& word, std::size_t blanks) {
    const std::size_t at = line.find(word);
    if (at != std::string::npos)
        line = std::string(blanks, ' ') + line.substr(at + word.size());
}

} // namespace

void BlankExampleHeading(std::string& line) {
    ReplaceThrough(line, "EXAMPLES:", 9);
    ReplaceThrough(line, "EXAMPLES", 8);
    // Seven, not eight: the colon's place is given up as well.
    ReplaceThrough(line, "EXAMPLE:", 7);
    ReplaceThrough(line, "EXAMPLE", 7);
}

void RemoveDetailsHeading(std::string& line) {
    ReplaceThrough(line, "DETAILS", 0);
}

bool IsBlankLine(const std::string& line) {
    return platform::TrimBlanks(line).empty();
}

int ExampleTop(LineSpan span) {
    const double rows = (ExampleShownLines - (span.last - span.first)) / 2.0;
    return std::max(1, static_cast<int>(std::trunc(rows)));
}

double ExampleStartY(LineSpan span) {
    return (ExampleTop(span) - 1) * 10.0;
}

ScrollSetup ScrollBarFor(int count) {
    ScrollSetup setup;
    if (count > PanelViewLines) {
        setup.enabled = true;
        setup.maximum = count;
    }
    return setup;
}

LineSpan ScrolledSpan(int value, int count) {
    return {value, std::min(value + PanelViewLines, count)};
}

} // namespace tolmera
