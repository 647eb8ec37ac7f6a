#include "media/Video.h"

#include <QApplication>
#include <QPushButton>

namespace tolmera {

namespace {
// Caption and position are the solution's own, set as the window opens.
const VideoDesign kDesign{"Video", "Application Problem Solution", 3150, 1530, 3600,
                          2700,    ":/art/still-problem.png",      false};
} // namespace

Video::Video(QWidget* parent, ProgramState& state) : VideoWindow(parent, state, kDesign) {
    connect(ExitButton(), &QPushButton::clicked, this, &Video::Exit);
    OpenVideo();
}

void Video::Exit() {
    RemoveStill();
    CloseVideoWindow();
}

Video* OpenSolutionVideo(ProgramState& state) {
    // The window is discarded and made afresh: an Answer while it is open leaves one window.
    for (QWidget* open : QApplication::topLevelWidgets())
        if (qobject_cast<Video*>(open))
            delete open;
    auto* window = new Video(nullptr, state);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace tolmera
