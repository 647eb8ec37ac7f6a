// The resume file, read when the student asks to resume, and the lesson start it drives:
// the problem window takes the resumed problem, scan line and answers over.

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
    fuzzing::PutFile("RESUMET2.DAT", data, size, true);
    tolmera::ProgramState state;
    state.DataDirectory = fuzzing::DataDirectory;
    tolmera::ReadResumeFile(state);
    if (state.ResumeProblem <= 0)
        return 0;
    // Whatever chapter and section the file names, the lesson on the disc is the one opened:
    // the problem window must cope with any problem, scan line and answers.
    state.CurrentChapter = 1;
    state.CurrentSection = 1;
    state.ResumeRequested = true;
    tolmera::NavigationButtons buttons;
    tolmera::StartProblems(state, buttons, [] {});
    fuzzing::WalkLesson(state, buttons);
    return 0;
}
