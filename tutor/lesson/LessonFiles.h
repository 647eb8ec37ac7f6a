#pragma once
// The lesson save file (one per chapter and section) and the resume file (one per program).

#include "shared/ProgramState.h"

#include <string>

namespace platform {
class SequentialReader;
}

namespace tolmera {

// The bare save file name of the current lesson: "LESST24.7".
std::string LessonSaveFileName(const ProgramState& state);
std::string LessonSaveFileName(int chapter, int section);

// DataDirectory + "\" + the bare name, or "" when DataDirectory is empty (no file).
std::string LessonSaveFilePath(const ProgramState& state);

// DataDirectory + "\RESUMET2.DAT", or "" when DataDirectory is empty.
std::string ResumeFilePath(const ProgramState& state);

// Sets missing to True when the save file bareName in DataDirectory cannot be opened; leaves it
// unchanged otherwise, and also when DataDirectory is empty.
void FileMissing(const ProgramState& state, const std::string& bareName, bool& missing);

// The fields of a save file in their order: CurrentProblem, ScanLine, ReviewSection, then answers
// 1 to 30 into StudentAnswers and SavedAnswers, each value stored as soon as it is read. Throws
// the reader's RuntimeError at the first field that fails.
void ReadLessonSaveFields(platform::SequentialReader& in, ProgramState& state);

// Reads CurrentProblem, ScanLine, ReviewSection and answers 1 to 30 (also into SavedAnswers);
// a failure beeps and shows "Load Lesson Error", keeping what was read before it.
void LoadSavedLesson(ProgramState& state);

// Writes the save file; a failure beeps and shows "Save Lesson Error".
void SaveLessonFile(const ProgramState& state);

// Writes the resume file; failures pass silently.
void WriteResumeFile(const ProgramState& state);

// Reads ResumeChapter, ResumeSection, ResumeProblem, ResumeScanLine, ReviewSection and
// ResumeAnswers 1 to 30; failures pass silently, keeping what was read before them.
void ReadResumeFile(ProgramState& state);

} // namespace tolmera
