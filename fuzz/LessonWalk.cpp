#include "LessonWalk.h"

#include "lesson/Answers.h"

namespace fuzzing {

void WalkLesson(tolmera::ProgramState& state, tolmera::NavigationButtons& buttons) {
    // Each move changes CurrentProblem by one inside 1..36, so these bounds are never reached
    // by a lesson that behaves.
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step) {
        for (int choice = 0; choice < 4; ++choice) {
            tolmera::RecordAnswer(state, choice);
            if (tolmera::IsRightAnswer(state, choice))
                break;
        }
        if (!tolmera::MoveOnAfterRight(state, buttons))
            break;
    }
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step)
        if (!tolmera::GoToPreviousProblem(state, buttons))
            break;
    for (int step = 0; step < 2 * tolmera::MaxProblems + 2; ++step)
        if (!tolmera::GoToNextProblem(state, buttons))
            break;
    tolmera::CountScore(state);
    tolmera::AnswersChanged(state);
}

} // namespace fuzzing
