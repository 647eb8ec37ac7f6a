// The lesson file as the problem window reads it: the loader, then a forward scan through
// every problem as Next walks the lesson, then a re-scan of every problem number as Previous
// and a resumed lesson ask for, including numbers that lie outside the lesson; then the lesson
// started afresh and walked by a student, with everything the windows show drawn on the way.

#include "FuzzDrive.h"
#include "LessonWalk.h"

#include "lesson/LessonScans.h"
#include "lesson/ProblemNavigation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PutFile("CHAPTER1.1T", data, size);
    tolmera::ProgramState state = fuzzing::StateWithLesson();

    state.ScanLine = 1;
    // Every pass either finds a problem past the last one or ends the walk, so the count of
    // lines bounds it; going round more often would be a hang.
    for (int pass = 0; pass <= state.LessonLineCount + 1; ++pass) {
        tolmera::ScanNextProblem(state);
        if (state.ProblemFound == 0)
            break;
    }
    for (int problem = -1; problem <= tolmera::MaxProblems + 1; ++problem) {
        state.CurrentProblem = static_cast<int16_t>(problem);
        tolmera::RescanToCurrentProblem(state);
        tolmera::ScanNextProblem(state);
    }
    state.CurrentProblem = 30000;
    tolmera::RescanToCurrentProblem(state);

    tolmera::ProgramState student;
    student.CurrentChapter = 1;
    student.CurrentSection = 1;
    tolmera::NavigationButtons buttons;
    tolmera::StartProblems(student, buttons, [] {});
    fuzzing::WalkLesson(student, buttons);
    return 0;
}
