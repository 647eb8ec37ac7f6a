/*
 * Checks a lesson in two stages: first its raw lines, for what shows without loading, then what
 * the loader makes of them. Run fills raw_ and state_, and CheckLoaded takes the loaded lines
 * through the checks of blocks, tokens, keys, characters and views, all of which add to report_.
 * These count in lesson lines, which Add turns into file lines. A source is packed first, goes
 * through the same checks and has its line numbers shifted back.
 */
#include "LessonCheck.h"

#include "BlockWalk.h"
#include "LessonSource.h"
#include "RawLines.h"
#include "ViewCheck.h"
#include "lesson/LessonFormat.h"
#include "platform/Ansi.h"
#include "shared/ProgramState.h"
#include "shared/StyleCodes.h"

#include <algorithm>

namespace lessontool {
namespace {

// The number is given beside the character because a control character cannot be seen: byte 65 is
// shown as "A" (byte 65).
std::string Shown(unsigned char byte) {
    return "\"" + platform::AnsiToUtf8(std::string(1, static_cast<char>(byte))) + "\" (byte " +
           std::to_string(byte) + ")";
}

// Only digits may be left after trimming: an empty field, "-3" and "12,5" are all refused.
bool IsPlainNumber(const std::string& text) {
    std::string trimmed = platform::TrimBlanks(text);
    return !trimmed.empty() &&
           std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The line of the 37th token, the one the loader has no place for.
int LineOfTokenBeyondPlaces(const std::vector<RawLine>& raw, char token) {
    int seen = 0;
    // Starts after the count line. It counts lines holding the token, not tokens, so two in one
    // line count once. The result 0 means that there are not too many, which the caller tests as
    // false.
    for (size_t i = 1; i < raw.size(); ++i)
        if (raw[i].text.find(token) != std::string::npos && ++seen > tolmera::MaxProblems)
            return static_cast<int>(i + 1);
    return 0;
}

// Serves one lesson and one call of Run, which moves report_ out. The bytes and the loading place
// are held by reference and must outlive the object.
class LessonChecker {
  public:
    LessonChecker(const std::string& bytes, LoadingPlace& place) : bytes_(bytes), place_(place) {}

    LessonReport Run() {
        raw_ = SplitRawLines(bytes_);
        CheckLineEnds();
        // The loader reads a number field from the count line and takes what follows it as
        // the first lesson line, so nothing after such a line is where it seems to be.
        if (!raw_.empty() && !IsPlainNumber(raw_[0].text)) {
            AddFileLine(1, "the count line \"" + platform::AnsiToUtf8(raw_[0].text) +
                               "\" is not a plain number of lines: the lines after it are "
                               "not read as they stand");
            return std::move(report_);
        }
        std::string failure;
        // The loaded state is looked at only if failure stays empty.
        state_ = place_.LoadLesson(bytes_, failure);
        if (!failure.empty())
            ReportLoadFailure(failure);
        else
            CheckLoaded();
        // The checks add findings in their own order, so these are sorted by line; a stable sort
        // keeps the order of the checks within a line.
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return std::move(report_);
    }

  private:
    void AddFileLine(int line, std::string message) {
        report_.findings.push_back({line, std::move(message)});
    }
    // Lesson line i is file line i + 1, after the count line.
    void Add(int lessonLine, std::string message) { AddFileLine(lessonLine + 1, message); }

    void CheckLineEnds() {
        int first = 0, others = 0;
        for (size_t i = 0; i < raw_.size(); ++i) {
            if (raw_[i].crlf)
                continue;
            if (first == 0)
                first = static_cast<int>(i + 1);
            else
                ++others;
        }
        if (first != 0)
            AddFileLine(first, "the line does not end with CR LF" +
                                   (others ? " (nor do " + std::to_string(others) + " more)"
                                           : std::string()));
    }

    void ReportLoadFailure(const std::string& failure) {
        for (unsigned char token : {tolmera::ProblemToken, tolmera::AnswerToken}) {
            if (int line = LineOfTokenBeyondPlaces(raw_, static_cast<char>(token))) {
                AddFileLine(line, "more than " + std::to_string(tolmera::MaxProblems) + " " +
                                      tolmera::TokenWord(token) +
                                      " tokens: the tutor does not load the lesson (\"" + failure +
                                      "\")");
                return;
            }
        }
        AddFileLine(1, "the tutor does not load the lesson: \"" + failure + "\"");
    }

    void CheckLoaded() {
        tolmera::ProgramState& s = *state_;
        report_.problems = s.ProblemCount;
        // Entry 0 of LessonLines is unused and the first raw line is the count line, hence one
        // less in both cases.
        int announced = static_cast<int>(s.LessonLines.size()) - 1;
        int present = std::max(0, static_cast<int>(raw_.size()) - 1);
        // A negative count is the sign that the file ended too early. The checks below use the
        // count as their upper bound, so it must be put right before they start.
        if (s.LessonLineCount < 0) {
            AddFileLine(1, "the count line says " + std::to_string(announced) + " lines but only " +
                               std::to_string(present) + " follow: the tutor shows no problem");
            s.LessonLineCount = static_cast<int16_t>(present); // go on with the lines read
        } else if (present > announced) {
            Add(announced + 1, "past the " + std::to_string(announced) +
                                   " lines the count line announces: never read");
        }
        BlockWalk walk = WalkBlocks(s.LessonLines, s.LessonLineCount);
        for (const Finding& f : walk.findings)
            Add(f.line, f.message);
        if (s.ProblemCount == 0)
            AddFileLine(1, "the lesson has no problem: the problem window shows nothing");
        CheckTokens(walk);
        CheckKeys();
        for (int i = 1; i <= s.LessonLineCount; ++i)
            CheckCharacters(i);
        for (const Finding& f : CheckViews(s))
            Add(f.line, f.message);
    }

    void CheckTokens(const BlockWalk& walk) {
        const tolmera::ProgramState& s = *state_;
        // The places are filled from index 1, so the search covers entries 1 to count and ignores
        // what lies beyond.
        auto counted = [](const auto& places, int count, int line) {
            return std::find(places.begin() + 1, places.begin() + 1 + count, line) !=
                   places.begin() + 1 + count;
        };
        // The walk finds blocks by their keyword in the expanded text, while the loader counted
        // token bytes. A line known to the walk but not to the loader therefore has its keyword
        // typed out.
        for (int line : walk.problemLines)
            if (!counted(s.ProblemStartLine, s.ProblemCount, line))
                Add(line, "this PROBLEM is spelled in letters, not stored as the byte 127: "
                          "the tutor does not count it");
        for (int line : walk.answerLines)
            if (!counted(s.AnswerLine, s.AnswerCount, line))
                Add(line, "this ANSWER is spelled in letters, not stored as the byte 128: the "
                          "tutor takes no key from it");
        // The finding goes to the first token without a partner: with 12 problems and 10 answers,
        // to the start of problem 11.
        if (s.ProblemCount > s.AnswerCount)
            Add(s.ProblemStartLine[s.AnswerCount + 1],
                std::to_string(s.ProblemCount) + " PROBLEM tokens but " +
                    std::to_string(s.AnswerCount) +
                    " ANSWER tokens: keys pair with problems by their order");
        else if (s.AnswerCount > s.ProblemCount)
            Add(s.AnswerLine[s.ProblemCount + 1],
                std::to_string(s.AnswerCount) + " ANSWER tokens but " +
                    std::to_string(s.ProblemCount) +
                    " PROBLEM tokens: keys pair with problems by their order");
        // Reported once, at the first problem beyond the saved places, not again for each later
        // one.
        if (s.ProblemCount > tolmera::SavedAnswerCount)
            Add(s.ProblemStartLine[tolmera::SavedAnswerCount + 1],
                "problem 31 of " + std::to_string(s.ProblemCount) +
                    ": the save and resume files keep the answers of 30 problems only");
    }

    void CheckKeys() {
        const tolmera::ProgramState& s = *state_;
        for (int k = 1; k <= s.AnswerCount; ++k) {
            const std::string& key = s.AnswerKey[k];
            // The length is tested as well as the letter, so "AB" is refused like "E". Lower-case
            // letters are refused too.
            if (key.size() != 1 || key[0] < 'A' || key[0] > 'D')
                Add(s.AnswerLine[k],
                    key.empty() ? "the ANSWER line has no key (A to D)"
                                : "the key \"" + platform::AnsiToUtf8(key) + "\" is not A to D");
        }
    }

    void CheckCharacters(int i) {
        const std::string& line = state_->LessonLines[i];
        bool marked = state_->LineMarked[i];
        // A byte enters at most one of these lists, by the order of the tests below: control
        // characters, tokens, style codes in an unmarked line, then what a marked line cannot
        // print. Collecting them first gives a line at most one finding of each kind.
        std::string blanks, styles, controls, tokens;
        bool styled = false;
        for (char c : line) {
            // Where char is signed, bytes from 128 up would be negative and pass for control
            // characters in the comparison with 32.
            auto byte = static_cast<unsigned char>(c);
            bool style = tolmera::StyleForCode(byte).has_value();
            // Set ahead of the sorting into lists, so a style code counts for the line whichever
            // list its byte enters.
            styled = styled || style;
            if (byte < 32)
                controls += (controls.empty() ? "" : ", ") + Shown(byte);
            else if (tolmera::IsToken(byte))
                tokens += (tokens.empty() ? "" : ", ") + Shown(byte);
            else if (style && !marked)
                styles += (styles.empty() ? "" : ", ") + Shown(byte);
            else if (marked && !style && !tolmera::PrintsOnScreen(byte))
                blanks += (blanks.empty() ? "" : ", ") + Shown(byte);
        }
        if (!styles.empty())
            Add(i, "style code " + styles +
                       " in a line that does not start with \"#\": it "
                       "prints as a character");
        // A marked line without a code is most often one whose codes were left out.
        if (marked && !styled)
            Add(i, "the line is marked with \"#\" but holds no style code");
        if (!blanks.empty())
            Add(i, blanks + " in a marked line: shown as a blank on screen");
        if (!controls.empty())
            Add(i, "control character " + controls + " in the line");
        if (!tokens.empty())
            Add(i, "token byte " + tokens +
                       " left in the line: only the first token of a kind is expanded");
    }

    const std::string& bytes_;
    LoadingPlace& place_;
    std::vector<RawLine> raw_;
    // Empty until Run has loaded the lesson; the checks called from CheckLoaded rely on it.
    std::unique_ptr<tolmera::ProgramState> state_;
    LessonReport report_;
};

} // namespace

LessonReport CheckLessonFile(const std::string& bytes, LoadingPlace& place) {
    return LessonChecker(bytes, place).Run();
}

LessonReport CheckLessonSource(const std::string& source, LoadingPlace& place) {
    PackResult packed = Pack(source);
    LessonReport report;
    // If packing fails, the lesson checks are skipped and only the packer's errors are reported,
    // already in source lines.
    if (!packed.errors.empty()) {
        for (const SourceError& e : packed.errors)
            report.findings.push_back(
                {e.line, "column " + std::to_string(e.column) + ": " + e.message});
        return report;
    }
    report = CheckLessonFile(packed.bytes, place);
    for (Finding& f : report.findings)
        f.line = std::max(1, f.line - 1);
    return report;
}

} // namespace lessontool
