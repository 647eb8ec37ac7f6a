/*
 * Takes from a loaded lesson each problem's answer key and a hash of its lines, by which recorded
 * progress is later matched to the text it was made for.
 */
#include "progress/LessonKeys.h"

#include "lesson/Answers.h"

#include <algorithm>

namespace tolmera {
namespace {

void AddBytes(uint32_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 16777619u;
    }
}

} // namespace

uint32_t ProblemTextHash(const ProgramState& state, int problem) {
    uint32_t hash = 2166136261u;
    // A problem out of range gets the bare starting value.
    if (problem < 1 || problem > LastProblem(state))
        return hash;
    const int lines = static_cast<int>(state.LessonLines.size()) - 1;
    int first = state.ProblemStartLine[problem];
    int last = std::max<int>(first, state.AnswerLine[problem]);
    // The marks are clamped to the lines present. The newline hashed after each line keeps "ab",
    // "c" apart from "a", "bc".
    for (int i = std::max(first, 1); i <= std::min(last, lines); ++i) {
        AddBytes(hash, state.LessonLines[i]);
        AddBytes(hash, "\n");
    }
    return hash;
}

LessonKeys KeysOfLoadedLesson(const ProgramState& state) {
    LessonKeys keys;
    // A negative line count marks a lesson that did not load.
    if (state.LessonLineCount < 0)
        return keys;
    keys.loaded = true;
    keys.problems = LastProblem(state);
    keys.keys.assign(keys.problems + 1, std::string());
    keys.hashes.assign(keys.problems + 1, 0);
    for (int k = 1; k <= keys.problems; ++k) {
        keys.keys[k] = state.AnswerKey[k];
        keys.hashes[k] = ProblemTextHash(state, k);
    }
    return keys;
}

} // namespace tolmera
