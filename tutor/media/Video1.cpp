/*
 * Runs the application problem video modally and, if the student asked for the answer, opens the
 * solution afterwards. The two steps communicate only through VideoFileName in the shared state.
 */
#include "media/Video1.h"

#include "media/Video.h"
#include "media/VideoNames.h"
#include "platform/qt/MediaControl.h"

#include <QPushButton>

namespace tolmera {

namespace {
const VideoDesign kDesign{"Video1", "Application Problem",     1185, 1605, 3600,
                          2700,     ":/art/still-problem.png", true};
}

Video1::Video1(QWidget* parent, ProgramState& state) : VideoWindow(parent, state, kDesign) {
    connect(ExitButton(), &QPushButton::clicked, this, &Video1::CloseVideoWindow);
    connect(AnswerButton(), &QPushButton::clicked, this, &Video1::Answer);
    OpenVideo();
}

void Video1::Answer() {
    RemoveStill();
    Media()->Close();
    // The changed name is the signal to the caller: "App3.avi" becomes "AppA3.avi", while leaving
    // by "Exit" keeps it as it was.
    state_.VideoFileName = SolutionVideoName(state_.VideoFileName);
    CloseForm();
}

void ShowApplicationProblemVideo(ProgramState& state, QWidget* parent, int chapter) {
    state.VideoFileName = ApplicationProblemVideoName(chapter);
    {
        // The block destroys the problem window before the solution window is created.
        Video1 window(parent, state);
        window.exec();
    }
    if (IsSolutionVideoName(state.VideoFileName))
        OpenSolutionVideo(state);
}

} // namespace tolmera
