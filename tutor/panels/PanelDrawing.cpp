/*
 * Prints the lesson lines of the three study panels into a PanelView and adds a graph where the
 * problem has one. The opening and scrolling functions choose a span of lines, draw it and return
 * it. Each drawing starts from a cleared view, and its failures are reported rather than passed on
 * to the caller.
 */
#include "panels/PanelDrawing.h"

#include "graphs/GraphDrawing.h"
#include "platform/FaceNames.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "shared/LessonText.h"

namespace tolmera {
namespace {

const char* const DrawingErrorTitle = "Error Displaying Text or Picture";

// A failure stops the drawing; the student hears and reads of it and the window stays open
// with what was drawn.
template <typename Draw> void Trapped(Draw draw) {
    // Only RuntimeError is caught; other exceptions go on to the caller.
    try {
        draw();
    } catch (const platform::RuntimeError& error) {
        platform::ReportFailure(error.what(), DrawingErrorTitle);
    }
}

// Hiding the graph here means it appears only if the drawing that follows asks for it. The font is
// set again as well, since a panel's text area may open in another face.
void StartText(PanelView& view) {
    view.ClearText();
    view.ShowGraph(false);
    view.Text().SetFont(platform::LessonFace, PanelTextPoints, false, false, false);
}

void DrawGraph(PanelView& view, const std::string& graphicLine) {
    view.ShowGraph(true);
    view.DescribeGraph(DescribeGraph(DrawEquationGraph(view.Graph(), graphicLine)));
}

// Prints lines first to last of a table, fifteen at most; places beyond the table are empty.
template <typename Lines, typename Marks>
void PrintView(PanelView& view, const Lines& lines, const Marks& marks, int first, int last) {
    int line = first;
    for (int row = 0; row < PanelViewLines; ++row) {
        if (line > last)
            break;
        if (line >= 0 && line < static_cast<int>(lines.size()))
            PrintLessonLine(view.Text(), lines[line], marks[line], ScrollingPlainStart,
                            PanelTextPoints);
        ++line;
    }
}

} // namespace

LineSpan ShowExamples(ProgramState& state, PanelView& view) {
    // Declared outside the trapped drawing so that there is a span to return even if the drawing
    // fails before one is found.
    LineSpan span;
    Trapped([&] {
        // The heading is blanked before the span is measured, so the span is found from the lines
        // as they will be printed.
        BlankExampleHeading(state.ExampleLines[1]);
        span = FilledSpan(state.ExampleLines, ExampleShownLines);
        // The lowered count stays in the shared state after the panel closes.
        if (state.ExampleLineCount > ExampleShownLines)
            state.ExampleLineCount = ExampleShownLines;
        StartText(view);
        // The starting height depends on the span, so it can be set only once the span is known.
        view.Text().SetCurrentY(ExampleStartY(span));
        for (int i = span.first; i <= span.last; ++i)
            PrintLessonLine(view.Text(), state.ExampleLines[i], state.ExampleLineMarked[i],
                            ExamplePlainStart, PanelTextPoints);
        if (state.GraphicExample == 1)
            DrawGraph(view, state.GraphicExampleLine);
    });
    return span;
}

void ShowWorkedLines(const ProgramState& state, PanelView& view, int first, int last) {
    Trapped([&] {
        StartText(view);
        PrintView(view, state.WorkedLines, state.WorkedLineMarked, first, last);
    });
}

void ShowDetailLines(const ProgramState& state, PanelView& view, int first, int last) {
    Trapped([&] {
        StartText(view);
        PrintView(view, state.DetailLines, state.DetailLineMarked, first, last);
        // The graph comes after the text, so a failure while printing leaves it undrawn. It is
        // drawn again for every scrolled view, because StartText has hidden it.
        if (state.GraphicDetails == 1)
            DrawGraph(view, state.GraphicDetailsLine);
    });
}

LineSpan OpenWorked(const ProgramState& state) {
    return OpeningSpan(state.WorkedLines, WorkedShownLines);
}

// Changes the first detail line in the state itself, which is why the state is not const here.
// Scrolled views do not repeat this step and rely on the opening having done it.
LineSpan OpenDetails(ProgramState& state) {
    RemoveDetailsHeading(state.DetailLines[1]);
    return OpeningSpan(state.DetailLines, DetailShownLines);
}

LineSpan ShowWorkedOpening(const ProgramState& state, PanelView& view) {
    const LineSpan span = OpenWorked(state);
    ShowWorkedLines(state, view, span.first, span.last);
    return span;
}

// The span comes from the bar's value and the stored line count, whereas the opening view finds
// its span from the lines themselves.
LineSpan ShowWorkedScrolled(const ProgramState& state, PanelView& view, int value) {
    const LineSpan span = ScrolledSpan(value, state.WorkedLineCount);
    ShowWorkedLines(state, view, span.first, span.last);
    return span;
}

LineSpan ShowDetailsOpening(ProgramState& state, PanelView& view) {
    const LineSpan span = OpenDetails(state);
    ShowDetailLines(state, view, span.first, span.last);
    return span;
}

LineSpan ShowDetailsScrolled(const ProgramState& state, PanelView& view, int value) {
    const LineSpan span = ScrolledSpan(value, state.DetailLineCount);
    ShowDetailLines(state, view, span.first, span.last);
    return span;
}

} // namespace tolmera
