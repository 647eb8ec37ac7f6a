/*
 * Drives the lesson code over a loaded lesson and throws the output away; a fault shows only as a
 * crash, or as a trap when a sink is given a coordinate that is not finite. Both functions work on
 * the caller's state, so the lesson must be loaded first. WalkLesson calls ShowEverything before
 * answering each problem on its first pass; its later passes only move.
 */
#include "LessonWalk.h"

#include "DrawingSinks.h"

#include "dialogs/ProblemListing.h"
#include "lesson/Answers.h"
#include "lesson/ProblemText.h"
#include "panels/PanelDrawing.h"

namespace fuzzing {

void ShowEverything(tolmera::ProgramState& state) {
    NullPicture picture;
    NullText text;
    tolmera::PrintProblemText(state, picture, text, 12);
    NullPanel panel;
    tolmera::ShowExamples(state, panel);
    tolmera::LineSpan worked = tolmera::OpenWorked(state);
    tolmera::ShowWorkedLines(state, panel, worked.first, worked.last);
    // Spans of 15 lines overlap as they step by 7: 1 to 15, 8 to 22 and so on. The last ones run
    // past WorkedLimit, so requests beyond the end are tried too.
    for (int first = 1; first <= tolmera::WorkedLimit; first += 7)
        tolmera::ShowWorkedLines(state, panel, first, first + 14);
    tolmera::LineSpan details = tolmera::OpenDetails(state);
    tolmera::ShowDetailLines(state, panel, details.first, details.last);
    for (int first = 1; first <= tolmera::DetailLimit; first += 7)
        tolmera::ShowDetailLines(state, panel, first, first + 14);
    NullPrinter printer;
    tolmera::PrintProblemListing(state, true, printer);
}

void WalkLesson(tolmera::ProgramState& state, tolmera::NavigationButtons& buttons) {
    // Each move changes CurrentProblem by one inside 1..36, so these bounds are never reached
    // by a lesson that behaves.
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step) {
        ShowEverything(state);
        // Wrong choices are recorded on the way to the right one: if choice 2 is right, 0, 1 and 2
        // are recorded. If none is right, all four are.
        for (int choice = 0; choice < 4; ++choice) {
            tolmera::RecordAnswer(state, choice);
            if (tolmera::IsRightAnswer(state, choice))
                break;
        }
        if (!tolmera::MoveOnAfterRightAnswer(state, buttons))
            break;
    }
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step)
        if (!tolmera::MoveToPreviousProblem(state, buttons))
            break;
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step)
        if (!tolmera::MoveToNextProblem(state, buttons))
            break;
    tolmera::CountScore(state);
    tolmera::AnswersChanged(state);
    NullPrinter printer;
    // Passes false where ShowEverything passes true, so both forms of the listing are run.
    tolmera::PrintProblemListing(state, false, printer);
}

} // namespace fuzzing
