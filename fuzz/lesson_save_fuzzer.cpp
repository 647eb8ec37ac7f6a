// The lesson save file, read when the student takes up a saved lesson, and everything it
// drives: the re-scan to the saved problem, the moves either way, answers and the score.

#include "FuzzDrive.h"
#include "LessonWalk.h"

#include "lesson/LessonFiles.h"
#include "lesson/ProblemNavigation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made on the first input rather than in LLVMFuzzerInitialize: making the drive changes
    // the working directory, which libFuzzer's own relative paths must not see.
    static const bool lessonWritten = (fuzzing::PutSampleLesson(), true);
    (void)lessonWritten;
    fuzzing::PutFile("LESST21.1", data, size, true);
    tolmera::ProgramState state;
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    state.DataDirectory = fuzzing::DataDirectory;
    tolmera::NavigationButtons buttons;
    tolmera::StartProblems(state, buttons, [&] { state.LessonPromptAnswer = 1; });
    fuzzing::WalkLesson(state, buttons);
    return 0;
}
