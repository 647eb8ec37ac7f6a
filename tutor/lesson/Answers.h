#pragma once
// The student's answers: starting a lesson, recording and judging answers, the score.

#include "shared/ProgramState.h"

#include <cstdint>
#include <string>

namespace tolmera {

// The highest problem number the answer tables can hold for this lesson: ProblemCount, kept
// within 0..36 (a failed load can leave ProblemCount at 37).
int16_t LastProblem(const ProgramState& state);

// True when a problem number taken from a save or resume file names a problem of this lesson.
bool SavedProblemUsable(const ProgramState& state, int16_t problem);

// The reset at the start of every lesson: ScanLine 0, CurrentProblem 1, all 36 answers empty.
void ResetLessonProgress(ProgramState& state);

// Starts the lesson at its first problem (ScanLine 0, CurrentProblem 1, ReviewSection 0 and
// the first forward scan), keeping the answers.
void StartAtFirstProblem(ProgramState& state);

// Takes over the lesson read from the resume file: ResumeProblem, ResumeScanLine, answers 1-30.
void TakeOverResumedLesson(ProgramState& state);

// Copies answers 1 to 30 into SavedAnswers, the state the lesson is compared with on leaving.
void RememberSavedAnswers(ProgramState& state);

// True when any of answers 1 to 30 differs from its saved value.
bool AnswersChanged(const ProgramState& state);

// The letter of a choice 0..3: "A" to "D".
std::string ChoiceLetter(int choice);

// Stores the choice's letter as the answer to CurrentProblem (when it names a place 1..36).
void RecordAnswer(ProgramState& state, int choice);

// True when the choice's letter equals the key of CurrentProblem.
bool IsRightAnswer(const ProgramState& state, int choice);

struct ScoreFigures {
    int right;
    int wrong;
    int percent;
};

// Right and wrong among the answered problems and the whole-number percentage right.
ScoreFigures CountScore(const ProgramState& state);

// The whole-number percentage of right answers among those answered; 0 when none was.
int PercentRight(int right, int answered);

} // namespace tolmera
