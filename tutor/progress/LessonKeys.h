#pragma once
// What the progress needs of a lesson as the loader read it: how many problems it has, their
// keys, and a short hash of each problem's text, so that an answer recorded for a problem is
// not counted for another one after the lesson was edited.

#include "shared/ProgramState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolmera {

struct LessonKeys {
    bool loaded = false; // the lesson file was read in full
    int problems = 0;
    std::vector<std::string> keys; // indexed from 1
    std::vector<uint32_t> hashes;  // indexed from 1
};

// The keys and hashes of the lesson in the lesson tables; nothing when it did not load.
LessonKeys KeysOfLoadedLesson(const ProgramState& state);

// FNV-1a over the lines of a problem from its PROBLEM line to its ANSWER line, as loaded:
// its text, choices, worked solution and key.
uint32_t ProblemTextHash(const ProgramState& state, int problem);

} // namespace tolmera
