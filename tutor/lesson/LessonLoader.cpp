#include "lesson/LessonLoader.h"

#include "lesson/LessonFormat.h"
#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace tolmera {

namespace {

// The bit of each token byte (bit 0 for the first token), 0 for every other byte.
constexpr std::array<uint16_t, 256> TokenBits = [] {
    std::array<uint16_t, 256> bits{};
    for (int b = FirstToken; b <= LastToken; ++b)
        bits[b] = static_cast<uint16_t>(1u << (b - FirstToken));
    return bits;
}();

// The tokens held in a line, one bit each.
unsigned TokensIn(const std::string& line) {
    unsigned present = 0;
    for (char c : line)
        present |= TokenBits[static_cast<unsigned char>(c)];
    return present;
}

bool Holds(unsigned present, int token) {
    return (present >> (token - FirstToken)) & 1u;
}

// True when the tokens held include a blanks token: the bits above the word tokens.
bool HoldsBlanksToken(unsigned present) {
    return (present >> (FirstBlanksToken - FirstToken)) != 0;
}

// Replaces the first occurrence of a word token by its word; returns the position after it.
size_t ExpandFirst(std::string& line, int token) {
    const std::string_view word = TokenWord(static_cast<unsigned char>(token));
    size_t at = line.find(static_cast<char>(token));
    line.replace(at, 1, word);
    return at + word.size();
}

// Drops the leading "#" marks and expands every blanks token in one walk. Replacing
// one of each token per pass until nothing changes ends in the same line: expansions only add
// blanks, so the marks removed are exactly the line's leading run of "#".
std::string ExpandBlanksAndMarks(std::string raw, bool blanksTokens, bool& marked) {
    size_t start = std::min(raw.find_first_not_of('#'), raw.size());
    marked = start > 0;
    if (!blanksTokens) {
        raw.erase(0, start);
        return raw;
    }
    auto isBlanksToken = [](char c) { return IsBlanksToken(static_cast<unsigned char>(c)); };
    std::string line;
    line.reserve(raw.size() + 64);
    const char* from = raw.data() + start;
    const char* end = raw.data() + raw.size();
    for (;;) {
        const char* token = std::find_if(from, end, isBlanksToken);
        line.append(from, token);
        if (token == end)
            return line;
        line.append(TokenBlankCount(static_cast<unsigned char>(*token)), ' ');
        from = token + 1;
    }
}

// Expands one lesson line i and counts its PROBLEM and ANSWER tokens. A 37th token does not
// fit the 36 places and fails the load as the runtime's subscript check would.
void ExpandLine(ProgramState& state, int16_t i, std::string raw) {
    unsigned present = TokensIn(raw);
    bool marked = false;
    std::string line = ExpandBlanksAndMarks(std::move(raw), HoldsBlanksToken(present), marked);
    if (Holds(present, ProblemToken)) {
        ExpandFirst(line, ProblemToken);
        ++state.ProblemCount;
        if (state.ProblemCount > MaxProblems)
            throw platform::RuntimeError(platform::ErrSubscriptOutOfRange);
        state.ProblemStartLine[state.ProblemCount] = i;
    }
    if (Holds(present, AnswerToken)) {
        size_t keyAt = ExpandFirst(line, AnswerToken);
        ++state.AnswerCount;
        if (state.AnswerCount > MaxProblems)
            throw platform::RuntimeError(platform::ErrSubscriptOutOfRange);
        state.AnswerLine[state.AnswerCount] = i;
        state.AnswerKey[state.AnswerCount] =
            platform::TrimBlanks(platform::UpperAnsi(line.substr(keyAt)));
    }
    for (int token = AnswerToken + 1; token < FirstBlanksToken; ++token)
        if (Holds(present, token))
            ExpandFirst(line, token);
    state.LessonLines[i] = std::move(line);
    state.LineMarked[i] = marked;
}

// Reads the whole lesson; throws RuntimeError on any failure.
void ReadLesson(ProgramState& state, const std::string& fileName) {
    platform::SequentialReader in(fileName);
    int16_t count = in.ReadInt16();
    if (count < 0)
        throw platform::RuntimeError(platform::ErrSubscriptOutOfRange);
    state.LessonLines.assign(static_cast<size_t>(count) + 1, std::string());
    state.LineMarked.assign(static_cast<size_t>(count) + 1, false);
    int16_t read = 0;
    while (read < count) {
        ++read;
        ExpandLine(state, read, in.ReadLine());
        if (in.Eof())
            break;
    }
    state.LessonLineCount = read < count ? int16_t(-1) : count;
}

// Every problem buffer back to empty, so that nothing of the lesson before shows through a
// lesson that fails to load, nor through a block the new lesson's first problem leaves out.
void ClearProblemBuffers(ProgramState& state) {
    state.InstructionLines.fill(std::string());
    state.InstructionLineCount = 0;
    state.ExampleLines.fill(std::string());
    state.ExampleLineCount = 0;
    state.ExampleLineMarked.fill(false);
    state.GraphicExample = 0;
    state.GraphicExampleLine.clear();
    state.DetailLines.fill(std::string());
    state.DetailLineCount = 0;
    state.DetailLineMarked.fill(false);
    state.GraphicDetails = 0;
    state.GraphicDetailsLine.clear();
    state.ProblemLines.fill(std::string());
    state.ProblemLineCount = 0;
    state.ProblemLineMarked.fill(false);
    state.GraphicProblem = 0;
    state.WorkedLines.fill(std::string());
    state.WorkedLineCount = 0;
    state.WorkedLineMarked.fill(false);
}

} // namespace

bool LessonLoaded(const ProgramState& state) {
    return state.LessonLineCount >= 0;
}

std::string LessonFileName(int chapter, int section) {
    std::string code;
    if (chapter == 10)
        code = "A";
    else if (chapter == 11)
        code = "B";
    else
        code = std::to_string(chapter);
    return "CHAPTER" + code + "." + std::to_string(section) + "T";
}

std::string LoadLessonFile(ProgramState& state) {
    state.AnswerCount = 0;
    state.ProblemCount = 0;
    // Places beyond this lesson's counts must not keep an earlier lesson's lines and keys.
    state.ProblemStartLine.fill(0);
    state.AnswerLine.fill(0);
    state.AnswerKey.fill(std::string());
    state.LessonLineCount = -1;
    ClearProblemBuffers(state);
    try {
        ReadLesson(state, LessonFileName(state.CurrentChapter, state.CurrentSection));
    } catch (const platform::RuntimeError& error) {
        state.LessonLineCount = -1;
        platform::ReportFailure(error.what(), "Load Problems Error");
        return "Total Problems 0";
    }
    return "Total Problems " + std::to_string(state.ProblemCount);
}

} // namespace tolmera
