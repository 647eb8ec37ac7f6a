/*
 * Keeps and judges the student's answers in tables numbered from 1, with CurrentProblem choosing
 * the place to record or judge. Choices arrive as 0 to 3 and are stored as letters, and an empty
 * string means unanswered. Scoring runs only to LastProblem, while saving and resuming cover the
 * first SavedAnswerCount places.
 */
#include "lesson/Answers.h"

#include "lesson/LessonScans.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <cmath>

namespace tolmera {

int16_t LastProblem(const ProgramState& state) {
    // A negative count becomes 0, which makes every problem number unusable and leaves
    // CountScore's loop without a pass.
    return std::clamp<int16_t>(state.ProblemCount, 0, MaxProblems);
}

bool SavedProblemUsable(const ProgramState& state, int16_t problem) {
    return problem >= 1 && problem <= LastProblem(state);
}

void ResetLessonProgress(ProgramState& state) {
    state.ScanLine = 0;
    state.CurrentProblem = 1;
    // All 36 places: answers to problems 31..36 of an earlier lesson must not count here.
    for (int k = 1; k <= MaxProblems; ++k)
        state.StudentAnswers[k].clear();
}

void StartAtFirstProblem(ProgramState& state) {
    state.ScanLine = 0;
    state.CurrentProblem = 1;
    state.ReviewSection = 0;
    // Comes after the resets so that the scan starts with ScanLine at 0.
    ScanNextProblem(state);
}

void TakeOverResumedLesson(ProgramState& state) {
    state.CurrentProblem = state.ResumeProblem;
    state.ScanLine = state.ResumeScanLine;
    // Places above SavedAnswerCount are not touched and keep what they held.
    for (int k = 1; k <= SavedAnswerCount; ++k)
        state.StudentAnswers[k] = state.ResumeAnswers[k];
}

void RememberSavedAnswers(ProgramState& state) {
    for (int k = 1; k <= SavedAnswerCount; ++k)
        state.SavedAnswers[k] = state.StudentAnswers[k];
}

bool AnswersChanged(const ProgramState& state) {
    // The same range that RememberSavedAnswers copies, so the result is false right after that
    // call.
    for (int k = 1; k <= SavedAnswerCount; ++k)
        if (state.StudentAnswers[k] != state.SavedAnswers[k])
            return true;
    return false;
}

std::string ChoiceLetter(int choice) {
    if (choice < 0 || choice > 3)
        return std::string();
    // Choice 2 gives 'A' + 2, "C".
    return std::string(1, static_cast<char>('A' + choice));
}

void RecordAnswer(ProgramState& state, int choice) {
    // A choice outside 0 to 3 stores an empty string, which clears the answer.
    if (state.CurrentProblem >= 1 && state.CurrentProblem <= MaxProblems)
        state.StudentAnswers[state.CurrentProblem] = ChoiceLetter(choice);
}

bool IsRightAnswer(const ProgramState& state, int choice) {
    if (state.CurrentProblem < 1 || state.CurrentProblem > LastProblem(state))
        return false;
    std::string letter = ChoiceLetter(choice);
    // The empty test keeps an invalid choice from matching an empty key.
    return !letter.empty() && letter == state.AnswerKey[state.CurrentProblem];
}

ScoreFigures CountScore(const ProgramState& state) {
    ScoreFigures score{0, 0, 0};
    for (int i = 1; i <= LastProblem(state); ++i) {
        std::string answer = platform::UpperAnsi(state.StudentAnswers[i]);
        // Anything but a single letter A to D counts as unanswered and enters neither total.
        if (answer != "A" && answer != "B" && answer != "C" && answer != "D")
            continue;
        if (state.StudentAnswers[i] == state.AnswerKey[i])
            ++score.right;
        else
            ++score.wrong;
    }
    score.percent = PercentRight(score.right, score.right + score.wrong);
    return score;
}

int PercentRight(int right, int answered) {
    // Also prevents a division by zero before the first answer.
    if (answered <= 0)
        return 0;
    // Single precision, then the integer part, as the score has always been worked out.
    float share = static_cast<float>(right) / static_cast<float>(answered);
    // Rounds down: 2 of 3 gives about 66.67 and so 66, and 100 needs every answered problem right.
    return static_cast<int>(std::floor(share * 100.0f));
}

} // namespace tolmera
