/*
 * Draws the views of each problem from one program state while a second one, whose lesson lines
 * carry their numbers, is scanned in step with it. What is printed comes from the first state; the
 * line number comes from the same buffer place in the second. Drawing works on copies of the
 * scanned state, so nothing a panel changes reaches the next scan. Each problem's views go to the
 * caller before the next problem is scanned.
 */
#include "LessonViews.h"

#include "lesson/LessonScans.h"
#include "lesson/ProblemText.h"
#include "panels/PanelLayout.h"
#include "platform/Ansi.h"

#include <charconv>
#include <memory>

namespace lessontool {
namespace {

// Lesson lines carry their number after this byte in a copy that the same scans walk beside
// the real lesson, so each buffer place tells the line it was filled from. No scan decision
// looks at a line's end or at this byte and digits.
constexpr char LineTag = '\x1F';

std::unique_ptr<tolmera::ProgramState> TaggedCopy(const tolmera::ProgramState& loaded) {
    auto tagged = std::make_unique<tolmera::ProgramState>(loaded);
    for (int i = 1; i <= loaded.LessonLineCount; ++i)
        tagged->LessonLines[static_cast<size_t>(i)] += LineTag + std::to_string(i);
    return tagged;
}

// The scans only ever cut a line from its front, so a tag is whole or gone.
int LineOf(const std::string& tagged) {
    // The search runs from the end because the tag was added last; a tag byte in the lesson's own
    // text would stand before it. A place without a tag gives 0.
    const std::size_t at = tagged.rfind(LineTag);
    int line = 0;
    if (at != std::string::npos)
        std::from_chars(tagged.data() + at + 1, tagged.data() + tagged.size(), line);
    return line;
}

template <typename Lines>
std::vector<ViewLine> Traced(const std::vector<PrintedLine>& printed, const Lines& tagged,
                             int first) {
    std::vector<ViewLine> lines;
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const std::size_t place = static_cast<std::size_t>(first) + k;
        lines.push_back({place < tagged.size() ? LineOf(tagged[place]) : 0, printed[k]});
    }
    return lines;
}

// The row search and the printing share one private copy of the state, and the first row found is
// where tracing starts. The last value, 0, says that this view reports no graph line.
LessonView ProblemView(const tolmera::ProgramState& scanned, const tolmera::ProgramState& tagged) {
    tolmera::ProgramState state = scanned;
    ProblemImage image;
    const tolmera::ProblemTextRows rows = tolmera::FindProblemTextRows(state);
    tolmera::PrintProblemText(state, image.Area(), image.Printed(), tolmera::ProblemTextPoints);
    return {"problem", "problem", image.Area().Image().convertToFormat(QImage::Format_RGB32),
            Traced(image.Printed().Lines(), tagged.ProblemLines, rows.first), 0};
}

LessonView PanelView(const char* name, const char* area, const PanelImage& image,
                     std::vector<ViewLine> lines, int graphLine) {
    return {name, area, image.Composite(), std::move(lines), graphLine};
}

std::string Page(const std::string& name, int page) {
    return page == 1 ? name : name + "-" + std::to_string(page);
}

// The opening view, then one view for each further fifteen lines the scroll bar reaches.
template <typename Open, typename Scroll, typename Lines>
void ScrollingViews(std::vector<LessonView>& views, const tolmera::PanelDesign& design,
                    const char* name, const char* area, int count, const Lines& tagged,
                    int graphLine, Open open, Scroll scroll) {
    // The open and scroll callbacks draw into the panel they are given and return the span they
    // showed, whose first place lets the printed lines be traced.
    PanelImage opening(design);
    const tolmera::LineSpan span = open(opening);
    views.push_back(
        PanelView(name, area, opening, Traced(opening.Lines(), tagged, span.first), graphLine));
    const tolmera::ScrollSetup bar = tolmera::ScrollBarFor(count);
    int page = 2;
    // The value is the scroll position to draw. At fifteen lines a view and a maximum of 40 it
    // takes 16 and 31, giving pages 2 and 3; a disabled bar leaves the opening view alone.
    for (int value = 1 + tolmera::PanelViewLines; bar.enabled && value <= bar.maximum;
         value += tolmera::PanelViewLines, ++page) {
        PanelImage scrolled(design);
        const tolmera::LineSpan at = scroll(scrolled, value);
        views.push_back(PanelView(Page(name, page).c_str(), area, scrolled,
                                  Traced(scrolled.Lines(), tagged, at.first), graphLine));
    }
}

// Expects both states to stand at the same problem, just scanned. The views are added in a fixed
// order: problem text, examples, worked solution with its further pages, then details with its
// own.
ProblemViews DrawProblem(const tolmera::ProgramState& scanned, const tolmera::ProgramState& tagged,
                         int number) {
    ProblemViews problem;
    problem.number = number;
    // A lesson may have fewer answers than problems: with three answers, problem 4 gets an empty
    // key.
    problem.key = number <= scanned.AnswerCount ? scanned.AnswerKey[static_cast<size_t>(number)]
                                                : std::string();
    for (int i = 1; i <= 2; ++i)
        problem.instructions.push_back(
            platform::TrimBlanks(scanned.InstructionLines[static_cast<std::size_t>(i)]));
    problem.views.push_back(ProblemView(scanned, tagged));

    tolmera::ProgramState examples = scanned;
    PanelImage examplesImage(tolmera::ExamplesDesign);
    // The panel is shown before the view is put together, so GraphicExample below is read from the
    // copy as ShowExamples left it.
    const tolmera::LineSpan shown = tolmera::ShowExamples(examples, examplesImage);
    problem.views.push_back(
        PanelView("examples", "examples", examplesImage,
                  Traced(examplesImage.Lines(), tagged.ExampleLines, shown.first),
                  examples.GraphicExample == 1 ? LineOf(tagged.GraphicExampleLine) : 0));

    const tolmera::ProgramState worked = scanned;
    ScrollingViews(
        problem.views, tolmera::WorkedDesign, "worked", "worked solution", worked.WorkedLineCount,
        tagged.WorkedLines, 0,
        [&](PanelImage& image) { return tolmera::ShowWorkedOpening(worked, image); },
        [&](PanelImage& image, int value) {
            return tolmera::ShowWorkedScrolled(worked, image, value);
        });

    // The opening and the scrolled pages share this one copy, so a scrolled page sees whatever the
    // opening changed in it. GraphicDetails is read before either of them runs.
    tolmera::ProgramState details = scanned;
    ScrollingViews(
        problem.views, tolmera::DetailsDesign, "details", "details", details.DetailLineCount,
        tagged.DetailLines, details.GraphicDetails == 1 ? LineOf(tagged.GraphicDetailsLine) : 0,
        [&](PanelImage& image) { return tolmera::ShowDetailsOpening(details, image); },
        [&](PanelImage& image, int value) {
            return tolmera::ShowDetailsScrolled(details, image, value);
        });
    return problem;
}

} // namespace

void DrawLessonViews(const tolmera::ProgramState& loaded,
                     const std::function<void(const ProblemViews&)>& each) {
    if (loaded.LessonLineCount < 0)
        return; // the problem window shows nothing
    auto state = std::make_unique<tolmera::ProgramState>(loaded);
    std::unique_ptr<tolmera::ProgramState> tagged = TaggedCopy(loaded);
    // Both scans start before the first line, wherever the loaded state stood.
    state->ScanLine = tagged->ScanLine = 0;
    for (int number = 1; number <= loaded.ProblemCount; ++number) {
        // Both states must be scanned once per problem; a scan left out on one side would trace
        // every later line to the wrong problem.
        tolmera::ScanNextProblem(*state);
        tolmera::ScanNextProblem(*tagged);
        // ProblemCount is only an upper limit: the walk ends as soon as the scan finds no further
        // problem.
        if (state->ProblemFound == 0)
            break;
        // The views are a temporary, so the callback must copy whatever it wants to keep after it
        // returns.
        each(DrawProblem(*state, *tagged, number));
    }
}

} // namespace lessontool
