#include "lesson/LessonScans.h"

#include "lesson/LessonFormat.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <limits>

namespace tolmera {

namespace {

bool Has(const std::string& line, const char* word) {
    return line.find(word) != std::string::npos;
}

// The 1-based position of word in line, 0 when absent: the graph marks hold it.
int16_t PositionOf(const std::string& line, const char* word) {
    size_t at = line.find(word);
    return at == std::string::npos ? int16_t(0) : static_cast<int16_t>(at + 1);
}

// Line numbers run in an int while scanning. The line after line 32767 has no 16-bit number:
// ScanLine holds it as -32768, where the 16-bit count wraps, and a forward scan from a negative
// ScanLine finds nothing.
int16_t StoredLine(int line) {
    if (line > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(line);
}

template <size_t N> void BlankLines(std::array<std::string, N>& lines, int count) {
    for (int k = 1; k <= count; ++k)
        lines[k].clear();
}

const std::string& LessonLine(const ProgramState& state, int line) {
    static const std::string empty;
    if (line < 0 || line > state.LessonLineCount ||
        line >= static_cast<int>(state.LessonLines.size()))
        return empty;
    return state.LessonLines[line];
}

// The graphic problem's text lines from `line` (its PROBLEM line) up to its WORKED line or past
// the last line, where `line` is left.
void ReadGraphicLines(ProgramState& state, int& line) {
    state.ProblemLineCount = 0;
    for (int k = 1; k <= ProblemLimit; ++k)
        state.ProblemLines[k] = std::string(70, ' ');
    for (; line <= state.LessonLineCount; ++line) {
        const std::string& text = LessonLine(state, line);
        if (Has(text, WorkedKeyword))
            break;
        if (state.ProblemLineCount >= ProblemLimit)
            continue;
        std::string upper = platform::UpperAnsi(text);
        if (Has(upper, "A)") || Has(upper, "B)") || Has(upper, "C)") || Has(upper, "D)"))
            continue;
        ++state.ProblemLineCount;
        size_t graphicAt = text.find(GraphicProblemKeyword);
        state.ProblemLines[state.ProblemLineCount] =
            graphicAt == std::string::npos ? text : text.substr(graphicAt + 1);
    }
}

enum class ScanKind { Forward, Rescan };

// One walk over the lesson lines, the forward scan or the re-scan; `line` is the line number
// in work. Lines outside 0..LessonLineCount are never read: they count as empty.
class Scan {
  public:
    Scan(ProgramState& state, ScanKind kind)
        : s_(state), kind_(kind), last_(state.LessonLineCount) {}

    const std::string& Current() const { return LessonLine(s_, line); }
    bool Marked() const {
        return line >= 0 && line <= last_ && line < static_cast<int>(s_.LineMarked.size()) &&
               s_.LineMarked[line];
    }
    bool Ended() const { return line > last_; }

    // The steps applied to one group, from the current line.
    void Group(int16_t target) {
        const std::string& first = Current();
        if (kind_ == ScanKind::Forward && Has(first, SectionKeyword) &&
            Has(platform::UpperAnsi(first), "REVIEW"))
            s_.ReviewSection = 1;
        if (Has(Current(), InstructionsKeyword))
            Instructions();
        if (Has(Current(), ExampleKeyword))
            Examples();
        if (Has(Current(), DetailKeyword))
            Details();
        if (Has(Current(), ProblemKeyword))
            Problem();
        if (Has(Current(), WorkedKeyword))
            Worked();
        if (Has(Current(), AnswerKeyword)) {
            if (kind_ == ScanKind::Forward)
                s_.ProblemFound = 1;
            else if (line == target)
                s_.TargetReached = 1;
        }
        ++line;
    }

    int line = 0;

  private:
    void Instructions() {
        s_.InstructionLineCount = 0;
        BlankLines(s_.InstructionLines, InstructionLimit);
        while (!Ended() && !Has(Current(), ExampleKeyword)) {
            if (s_.InstructionLineCount < InstructionLimit) {
                const std::string& text = Current();
                ++s_.InstructionLineCount;
                s_.InstructionLines[s_.InstructionLineCount] = platform::TrimBlanks(
                    Has(text, InstructionsKeyword)
                        ? (text.size() > InstructionTextStart ? text.substr(InstructionTextStart)
                                                              : "")
                        : text);
            }
            ++line;
        }
    }

    void Examples() {
        s_.ExampleLineCount = 0;
        BlankLines(s_.ExampleLines, ExampleLimit);
        s_.GraphicExample = 0;
        s_.GraphicExampleLine.clear();
        while (!Ended() && !Has(Current(), DetailKeyword)) {
            const std::string& text = Current();
            int16_t graphicAt = PositionOf(text, GraphicExampleKeyword);
            // The re-scan leaves the mark of the block's last line; the forward scan keeps a 1
            // once a graphic line was seen.
            if (kind_ == ScanKind::Rescan)
                s_.GraphicExample = graphicAt;
            if (graphicAt > 0) {
                if (kind_ == ScanKind::Forward)
                    s_.GraphicExample = 1;
                s_.GraphicExampleLine = text;
            } else if (s_.ExampleLineCount < ExampleLimit) {
                ++s_.ExampleLineCount;
                s_.ExampleLines[s_.ExampleLineCount] = text;
                s_.ExampleLineMarked[s_.ExampleLineCount] = Marked();
            }
            ++line;
        }
    }

    void Details() {
        s_.DetailLineCount = 0;
        BlankLines(s_.DetailLines, DetailLimit);
        s_.GraphicDetails = 0;
        s_.GraphicDetailsLine.clear();
        while (!Ended() && !Has(Current(), ProblemKeyword)) {
            const std::string& text = Current();
            s_.GraphicDetails = PositionOf(text, GraphicDetailsKeyword);
            if (s_.GraphicDetails != 0) {
                s_.GraphicDetailsLine = text;
            } else if (s_.DetailLineCount < DetailLimit) {
                ++s_.DetailLineCount;
                s_.DetailLines[s_.DetailLineCount] = text;
                s_.DetailLineMarked[s_.DetailLineCount] = Marked();
            }
            ++line;
        }
    }

    void Problem() {
        s_.GraphicProblem = PositionOf(Current(), GraphicProblemKeyword);
        if (s_.GraphicProblem != 0) {
            ReadGraphicLines(s_, line);
            return;
        }
        BlankLines(s_.ProblemLines, ProblemLimit);
        s_.ProblemLineCount = 0;
        while (!Ended() && !Has(Current(), WorkedKeyword)) {
            if (s_.ProblemLineCount < ProblemLimit) {
                ++s_.ProblemLineCount;
                s_.ProblemLines[s_.ProblemLineCount] = Current();
                s_.ProblemLineMarked[s_.ProblemLineCount] = Marked();
            }
            ++line;
        }
    }

    void Worked() {
        BlankLines(s_.WorkedLines, WorkedLimit);
        if (kind_ == ScanKind::Rescan)
            s_.WorkedLineCount = 0;
        while (!Ended() && !Has(Current(), AnswerKeyword)) {
            if (s_.WorkedLineCount < WorkedLimit) {
                ++s_.WorkedLineCount;
                s_.WorkedLines[s_.WorkedLineCount] = Current();
                s_.WorkedLineMarked[s_.WorkedLineCount] = Marked();
            }
            ++line;
        }
    }

    ProgramState& s_;
    ScanKind kind_;
    int last_;
};

} // namespace

void ScanNextProblem(ProgramState& state) {
    state.ProblemLineCount = 0;
    state.WorkedLineCount = 0;
    state.ProblemFound = 0;
    Scan scan(state, ScanKind::Forward);
    scan.line = state.ScanLine;
    if (scan.line < 0)
        return;
    while (state.ProblemFound == 0 && scan.line <= state.LessonLineCount)
        scan.Group(0);
    state.ScanLine = StoredLine(scan.line);
}

void RescanToCurrentProblem(ProgramState& state) {
    state.ExampleLineCount = 0;
    state.ProblemLineCount = 0;
    state.WorkedLineCount = 0;
    state.InstructionLineCount = 0;
    state.DetailLineCount = 0;
    state.ScanLine = 1;
    state.TargetReached = 0;
    // Only a problem whose ANSWER line the loader found, in a lesson read in full, can be
    // reached; any other number (from a file of another lesson, say) reaches nothing.
    int answers = std::min<int>(state.AnswerCount, MaxProblems);
    if (state.CurrentProblem < 1 || state.CurrentProblem > answers || state.LessonLineCount < 0)
        return;
    int target = std::min<int>(state.AnswerLine[state.CurrentProblem], state.LessonLineCount);
    Scan scan(state, ScanKind::Rescan);
    scan.line = 1;
    while (scan.line <= target)
        scan.Group(static_cast<int16_t>(target));
    state.ScanLine = StoredLine(scan.line);
}

void ReadGraphicProblem(ProgramState& state) {
    int line = state.ScanLine;
    ReadGraphicLines(state, line);
    state.ScanLine = StoredLine(line);
}

} // namespace tolmera
