#pragma once
// Drawing the study panels' text and graphs through the picture interfaces, so the windows
// only hand over their picture boxes and tests can record every call.

#include "panels/PanelLayout.h"
#include "platform/Picture.h"
#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

inline constexpr double PanelTextPoints = 12;
inline constexpr double ExamplePlainStart = 2;
inline constexpr double ScrollingPlainStart = 4;

// What a panel draws on: its text area and its graph box.
class PanelView {
  public:
    virtual ~PanelView() = default;
    virtual platform::TextSurface& Text() = 0;
    // Clears the text area, leaving the print position at its top-left corner.
    virtual void ClearText() = 0;
    virtual platform::Picture& Graph() = 0;
    // Shows and enables the graph box, or hides and disables it.
    virtual void ShowGraph(bool shown) = 0;
    // What the graph drawn shows, for a screen reader; a view drawn off screen has no one to
    // tell.
    virtual void DescribeGraph(const std::string& /*description*/) {}
};

// The examples panel's opening: blanks the heading word of line 1, caps ExampleLineCount at
// seven, and prints the filled example lines centred in seven rows, then the graph. Returns
// the span of lines printed.
LineSpan ShowExamples(ProgramState& state, PanelView& view);

// The worked-solution and details panels: clear the text area and print lines first to last,
// at most fifteen; details then draws its graph.
void ShowWorkedLines(const ProgramState& state, PanelView& view, int first, int last);
void ShowDetailLines(const ProgramState& state, PanelView& view, int first, int last);

// The opening of the scrolling panels: the span they first show (details drops its heading
// word first).
LineSpan OpenWorked(const ProgramState& state);
LineSpan OpenDetails(ProgramState& state);

// The views of the scrolling panels: the one they open with, and the one shown while the scroll
// bar stands at value. Each returns the span it draws (fifteen lines from its first at most).
LineSpan ShowWorkedOpening(const ProgramState& state, PanelView& view);
LineSpan ShowWorkedScrolled(const ProgramState& state, PanelView& view, int value);
LineSpan ShowDetailsOpening(ProgramState& state, PanelView& view);
LineSpan ShowDetailsScrolled(const ProgramState& state, PanelView& view, int value);

} // namespace tolmera
