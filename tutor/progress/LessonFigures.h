#pragma once
// How a student stands in one lesson, from the two places that tell it: the answers in the
// lesson's save file, judged against the lesson's keys, and the first verdicts and review
// boxes of the progress file. A problem counts as answered when either holds it; its first
// verdict comes from the progress file, and where that has none (a save file written before
// the progress was kept) from the saved answer against the key.

#include "progress/LessonKeys.h"
#include "progress/ProgressFile.h"
#include "shared/ProgramState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tolmera {

using SavedAnswers = std::array<std::string, SavedAnswerCount + 1>; // indexed from 1

struct LessonFigures {
    int total = 0;           // problems of the lesson
    int answered = 0;        // problems answered
    int right = 0;           // of those, right on the first try
    int percent = 0;         // right of answered, as the score works it out
    int due = 0;             // problems due for review today
    std::vector<int> missed; // the numbers of the problems not right on the first try
};

// The whole-number share of a part in a whole, in per cent, cut down; 0 of an empty whole. The
// class's and the course's shares of problems answered and right are given so.
int SharePercent(int part, int whole);

LessonFigures FiguresOf(int chapter, int section, const LessonKeys& keys,
                        const std::optional<SavedAnswers>& saved, const ProgressBook& book,
                        Date today);

// The entry of a problem as it stands in the lesson now: nothing when the book has none, or
// when the lesson was edited since (the hash differs) or the problem is gone.
const ProgressEntry* CurrentEntry(const ProgressBook& book, const ProblemPlace& place,
                                  const LessonKeys& keys);

// Removes the entries of a loaded lesson that CurrentEntry would pass over.
void DropStaleEntries(ProgressBook& book, int chapter, int section, const LessonKeys& keys);

// The answers of a lesson save file's bytes, read by the tutor's own reader of the file;
// nothing when the tutor could not read it whole, with the runtime's text in reason.
std::optional<SavedAnswers> ParseSaveFile(const std::string& bytes, std::string& reason);

} // namespace tolmera
