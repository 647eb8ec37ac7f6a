/*
 * Judges one lesson problem by problem from the progress book and the saved answers. FiguresOf
 * asks CurrentEntry for a book entry that still matches the problem's text hash, and turns to the
 * saved answer only where there is none. ParseSaveFile supplies those answers, and
 * DropStaleEntries clears out the entries that CurrentEntry turns down.
 */
#include "progress/LessonFigures.h"

#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "platform/Ansi.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"
#include "progress/Spacing.h"

namespace tolmera {
namespace {

// An empty string or anything but a single letter A to D leaves the problem unanswered.
bool IsChoice(const std::string& answer) {
    std::string upper = platform::UpperAnsi(answer);
    return upper == "A" || upper == "B" || upper == "C" || upper == "D";
}

} // namespace

const ProgressEntry* CurrentEntry(const ProgressBook& book, const ProblemPlace& place,
                                  const LessonKeys& keys) {
    // The range is checked before hashes is indexed, since a book entry may name a problem the
    // lesson no longer has.
    if (!keys.loaded || place.problem < 1 || place.problem > keys.problems)
        return nullptr;
    auto found = book.find(place);
    if (found == book.end() || found->second.hash != keys.hashes[place.problem])
        return nullptr;
    return &found->second;
}

void DropStaleEntries(ProgressBook& book, int chapter, int section, const LessonKeys& keys) {
    // CurrentEntry finds nothing in a lesson that is not loaded, so without this check one failed
    // load would erase all the student's progress in it.
    if (!keys.loaded)
        return;
    auto it = book.lower_bound({chapter, section, 0});
    while (it != book.end() && it->first.chapter == chapter && it->first.section == section) {
        if (CurrentEntry(book, it->first, keys))
            ++it;
        else
            it = book.erase(it);
    }
}

int SharePercent(int part, int whole) {
    // Integer division cuts the fraction off: 2 of 3 gives 66.
    return whole > 0 ? part * 100 / whole : 0;
}

LessonFigures FiguresOf(int chapter, int section, const LessonKeys& keys,
                        const std::optional<SavedAnswers>& saved, const ProgressBook& book,
                        Date today) {
    LessonFigures figures;
    if (!keys.loaded)
        return figures;
    figures.total = keys.problems;
    for (int k = 1; k <= keys.problems; ++k) {
        bool answered = false, right = false;
        // The book's first verdict outranks the saved answer: a problem first missed and later
        // answered correctly still counts as missed. Only book entries can be due.
        if (const ProgressEntry* entry = CurrentEntry(book, {chapter, section, k}, keys)) {
            answered = true;
            right = entry->firstRight;
            if (IsDue(*entry, today))
                ++figures.due;
        } else if (saved && k <= SavedAnswerCount && IsChoice((*saved)[k])) {
            answered = true;
            right = (*saved)[k] == keys.keys[k];
        }
        if (!answered)
            continue;
        ++figures.answered;
        if (right)
            ++figures.right;
        else
            figures.missed.push_back(k);
    }
    figures.percent = PercentRight(figures.right, figures.answered);
    return figures;
}

std::optional<SavedAnswers> ParseSaveFile(const std::string& bytes, std::string& reason) {
    // The fields are read into a scratch state, so a file that breaks off midway yields no answers
    // at all rather than the part already read.
    ProgramState scratch;
    try {
        platform::SequentialReader in = platform::SequentialReader::OfBytes(bytes);
        ReadLessonSaveFields(in, scratch);
    } catch (const platform::RuntimeError& error) {
        reason = error.what();
        return std::nullopt;
    }
    SavedAnswers answers;
    for (int k = 1; k <= SavedAnswerCount; ++k)
        answers[k] = scratch.StudentAnswers[k];
    return answers;
}

} // namespace tolmera
