/*
 * Runs the panel drawing functions against a RecordingView, which keeps the printed text, the
 * graph calls and the order of events such as clearing and hiding the graph. ProgramState is both
 * input and output: drawing the examples caps their count and blanks their heading in the state
 * itself, so tests read it again afterwards. Lines are numbered from 1, and the helpers build the
 * filled lines and the expected ones from the same prefix and number.
 */
#include "panels/PanelDrawing.h"

#include "Recorders.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

using testsupport::PictureCall;
using testsupport::RecordingView;
using testsupport::TextCall;

namespace {

// Fills both ends of the range, so the container needs a place at index to. It is a template
// because it needs nothing of the container but indexing.
template <typename Lines> void Fill(Lines& lines, int from, int to, const std::string& prefix) {
    for (int i = from; i <= to; ++i)
        lines[i] = prefix + std::to_string(i);
}

std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// at() throws when nothing was printed, so the test fails instead of reading past the end.
double FirstPrintY(const RecordingView& view) {
    return view.text.Prints().at(0).y;
}

} // namespace

// Nine lines are offered and 1 to 7 are printed. The nine characters of "EXAMPLES:" turn into nine
// blanks, so the rest of the line keeps its place.
TEST(ShowExamples, ShowsSevenLinesAtMostAndCapsTheCount) {
    tolmera::ProgramState state;
    Fill(state.ExampleLines, 1, 9, "example ");
    state.ExampleLines[1] = "EXAMPLES: first";
    state.ExampleLineCount = 9;
    RecordingView view;
    tolmera::ShowExamples(state, view);

    std::vector<std::string> expected = Numbered("example ", 1, 7);
    expected[0] = std::string(9, ' ') + " first";
    EXPECT_EQ(view.text.Lines(), expected);
    EXPECT_EQ(state.ExampleLineCount, 7);
    EXPECT_EQ(state.ExampleLines[1], expected[0]) << "the panel blanks the lesson's own line";
    EXPECT_EQ(FirstPrintY(view), 0);
    for (const TextCall& print : view.text.Prints())
        EXPECT_EQ(print.x, tolmera::ExamplePlainStart);
    // The graph is hidden even without a graph example, so one left by an earlier lesson cannot
    // stay beside the new text.
    EXPECT_EQ(view.events, (std::vector<std::string>{"clear", "graph hidden"}));
    EXPECT_TRUE(view.graph.calls.empty());
}

TEST(ShowExamples, FewLinesSitLowerAndACountOfSevenOrLessStays) {
    tolmera::ProgramState state;
    state.ExampleLines[3] = "only line";
    state.ExampleLineCount = 3;
    RecordingView view;
    tolmera::ShowExamples(state, view);
    EXPECT_EQ(view.text.Lines(), std::vector<std::string>{"only line"});
    EXPECT_EQ(FirstPrintY(view), 20);
    EXPECT_EQ(state.ExampleLineCount, 3);
}

TEST(ShowExamples, AllBlankPrintsLineZeroAtTwenty) {
    tolmera::ProgramState state;
    RecordingView view;
    tolmera::ShowExamples(state, view);
    EXPECT_EQ(view.text.Lines(), std::vector<std::string>{""});
    EXPECT_EQ(FirstPrintY(view), 20);
}

TEST(ShowExamples, MarkedLinesChangeFaceAndTheGraphFollowsTheText) {
    tolmera::ProgramState state;
    // Character 182 switches to the bold face and 187 switches back. Neither is printed, so the
    // line reads "A bold word".
    state.ExampleLines[1] = std::string("A ") + char(182) + "bold" + char(187) + " word";
    state.ExampleLineMarked[1] = true;
    state.ExampleLines[2] = "plain";
    state.GraphicExample = 1;
    state.GraphicExampleLine = "GEXAMPLE y > 2X + 1";
    RecordingView view;
    tolmera::ShowExamples(state, view);

    EXPECT_EQ(view.text.Lines(), (std::vector<std::string>{"A bold word", "plain"}));
    std::vector<std::string> faces;
    for (const TextCall& c : view.text.calls)
        if (c.kind == TextCall::Font)
            faces.push_back(c.font.face);
    // Plain LF to start, the two codes, plain LF after the marked line.
    EXPECT_EQ(faces, (std::vector<std::string>{"LF", "LFBOLD", "LF", "LF"}));
    // The strict > makes the border dashed, while the >= in the details test makes it solid; both
    // shade above. The description writes the X in lower case.
    EXPECT_EQ(view.events, (std::vector<std::string>{
                               "clear", "graph hidden", "graph shown",
                               "described graph of y > 2x + 1: dashed line, shaded above"}));
    EXPECT_GT(view.graph.Count(PictureCall::Line, 1), 10) << "axes";
    EXPECT_EQ(view.graph.Count(PictureCall::Line, 12), 1) << "the equation's line";
    EXPECT_GT(view.graph.Count(PictureCall::PSet, 12), 50) << "shading above the line";
}

TEST(ShowWorkedLines, PrintsAFifteenLineViewFromFirst) {
    tolmera::ProgramState state;
    Fill(state.WorkedLines, 1, 20, "worked ");
    state.WorkedLineCount = 20;
    RecordingView view;
    // The last line asked for is 20, but the view ends at 2 + 14 = 16.
    tolmera::ShowWorkedLines(state, view, 2, 20);
    EXPECT_EQ(view.text.Lines(), Numbered("worked ", 2, 16));
    for (const TextCall& print : view.text.Prints())
        EXPECT_EQ(print.x, tolmera::ScrollingPlainStart);
    EXPECT_EQ(view.events, (std::vector<std::string>{"clear", "graph hidden"}));

    // Only 18, 19 and 20 are left to print. The text of the first call is gone from the record,
    // because drawing clears the panel first.
    tolmera::ShowWorkedLines(state, view, 18, 20);
    EXPECT_EQ(view.text.Lines(), Numbered("worked ", 18, 20));
}

TEST(ShowDetailLines, OpeningDropsTheHeadingAndDrawsTheGraphAfterTheText) {
    tolmera::ProgramState state;
    state.DetailLines[1] = "DETAILS The rule.";
    state.DetailLines[2] = "Second line.";
    state.DetailLineCount = 2;
    state.GraphicDetails = 1;
    state.GraphicDetailsLine = "GDETAILS y >= 0.5X - 2";
    // Must come before the drawing: it cuts the heading out of the state's first line and returns
    // the span to draw.
    const tolmera::LineSpan span = tolmera::OpenDetails(state);
    EXPECT_EQ(span, (tolmera::LineSpan{1, 2}));
    RecordingView view;
    tolmera::ShowDetailLines(state, view, span.first, span.last);
    EXPECT_EQ(view.text.Lines(), (std::vector<std::string>{" The rule.", "Second line."}));
    EXPECT_EQ(view.events, (std::vector<std::string>{
                               "clear", "graph hidden", "graph shown",
                               "described graph of y >= 0.5x - 2: solid line, shaded above"}));
    EXPECT_EQ(view.graph.Count(PictureCall::Line, 12), 1);

    state.GraphicDetails = 0;
    // A new recorder is needed, since the first one still holds the calls of the graph just drawn.
    RecordingView noGraph;
    tolmera::ShowDetailLines(state, noGraph, 1, 2);
    EXPECT_TRUE(noGraph.graph.calls.empty());
}

TEST(PanelDrawing, AFailureBeepsShowsItsTextAndKeepsWhatWasDrawn) {
    testsupport::MessageRecorder messages;
    tolmera::ProgramState state;
    Fill(state.DetailLines, 1, 5, "detail ");
    state.GraphicDetails = 1;
    state.GraphicDetailsLine = "GDETAILS y = X";
    RecordingView view;
    // Lets three of the five prints through and fails after that. The error is handled inside
    // ShowDetailLines, which returns normally, and the graph asked for above is not reached.
    view.text.failAfterPrints = 3;
    tolmera::ShowDetailLines(state, view, 1, 5);

    EXPECT_EQ(view.text.Lines(), Numbered("detail ", 1, 3));
    EXPECT_TRUE(view.graph.calls.empty()) << "drawing stops at the failure";
    ASSERT_EQ(messages.beeps.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Out of memory");
    EXPECT_EQ(messages.shown[0].title, "Error Displaying Text or Picture");
    EXPECT_EQ(messages.shown[0].style, 48);
}
