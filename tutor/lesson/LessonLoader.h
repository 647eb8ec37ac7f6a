#pragma once
// The lesson loader: the lesson file's name, and its lines read into the lesson tables.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

// "CHAPTER3.12T", "CHAPTERA.2T": chapters 10 and 11 are written "A" and "B".
std::string LessonFileName(int chapter, int section);

// Reads the lesson of CurrentChapter and CurrentSection into the lesson tables, with every
// problem buffer emptied first, and returns the caption of the problem count label
// ("Total Problems 12"; "Total Problems 0" after a failure, which has been reported with a
// beep and a "Load Problems Error" box).
std::string LoadLessonFile(ProgramState& state);

// False when the lesson file could not be read in full (LessonLineCount is -1): such a lesson
// shows no problem, and leaving it writes nothing.
bool LessonLoaded(const ProgramState& state);

} // namespace tolmera
