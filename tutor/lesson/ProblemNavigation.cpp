#include "lesson/ProblemNavigation.h"

#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"

namespace tolmera {
namespace {

void ShowPrevious(NavigationButtons& buttons, bool shown) {
    buttons.previousVisible = shown;
    buttons.previousEnabled = shown;
}

void ShowNext(NavigationButtons& buttons, bool shown) {
    buttons.nextVisible = shown;
    buttons.nextEnabled = shown;
}

// Offers the lesson's save file; returns whether the saved lesson was loaded.
bool OfferSavedLesson(ProgramState& state, const std::function<void()>& askLessonPrompt) {
    if (LessonSaveFilePath(state).empty())
        return false;
    bool missing = false;
    FileMissing(state, LessonSaveFileName(state), missing);
    if (missing || state.ResumeRequested)
        return false;
    state.LessonPromptAnswer = 0;
    state.LessonPromptMode = 0;
    askLessonPrompt();
    if (state.LessonPromptAnswer != 1)
        return false;
    LoadSavedLesson(state);
    return true;
}

} // namespace

std::string StartProblems(ProgramState& state, NavigationButtons& buttons,
                          const std::function<void()>& askLessonPrompt) {
    std::string caption = LoadLessonFile(state);
    ResetLessonProgress(state);
    bool savedLoaded = OfferSavedLesson(state, askLessonPrompt);
    if (state.ResumeRequested)
        TakeOverResumedLesson(state);

    buttons = NavigationButtons();
    if ((state.ResumeRequested || savedLoaded) && SavedProblemUsable(state, state.CurrentProblem)) {
        RescanToCurrentProblem(state);
        if (state.CurrentProblem == 1)
            buttons.previousVisible = false;
        if (state.CurrentProblem == LastProblem(state))
            ShowNext(buttons, false);
    } else {
        // Afresh the answers are empty; a saved or resumed number that is not a problem of this
        // lesson starts it at problem 1 with the answers that were read.
        StartAtFirstProblem(state);
        buttons.previousVisible = false;
    }

    state.ResumeRequested = false;
    RememberSavedAnswers(state);
    return caption;
}

bool MoveToNextProblem(ProgramState& state, NavigationButtons& buttons) {
    if (state.CurrentProblem >= LastProblem(state))
        return false;
    ScanNextProblem(state);
    if (state.CurrentProblem == 1)
        ShowPrevious(buttons, true);
    ++state.CurrentProblem;
    if (state.CurrentProblem == LastProblem(state))
        ShowNext(buttons, false);
    return true;
}

bool MoveToPreviousProblem(ProgramState& state, NavigationButtons& buttons) {
    if (state.CurrentProblem <= 1)
        return false;
    if (state.CurrentProblem == LastProblem(state))
        ShowNext(buttons, true);
    --state.CurrentProblem;
    if (state.CurrentProblem == 1)
        ShowPrevious(buttons, false);
    RescanToCurrentProblem(state);
    return state.TargetReached != 0;
}

bool MoveOnAfterRightAnswer(ProgramState& state, NavigationButtons& buttons) {
    const int16_t before = state.CurrentProblem;
    ScanNextProblem(state);
    bool moved = state.ProblemFound != 0;
    if (moved && state.CurrentProblem >= LastProblem(state)) {
        // The scan found a group the file does not count (its keyword spelled out, say): the
        // last problem stays, and so must its buffers, which the panels show.
        RescanToCurrentProblem(state);
        moved = false;
    }
    if (moved) {
        ++state.CurrentProblem;
        if (before == 1)
            ShowPrevious(buttons, true);
    }
    if (state.CurrentProblem == LastProblem(state))
        ShowNext(buttons, false);
    return moved;
}

} // namespace tolmera
