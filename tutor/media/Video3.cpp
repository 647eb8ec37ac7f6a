/*
 * Plays a chapter's introduction in a modal window, which opens its video while it is being
 * constructed and closes the device again through its exit button.
 */
#include "media/Video3.h"

#include "media/VideoNames.h"

#include <QPushButton>

namespace tolmera {

namespace {
const VideoDesign kDesign{"Video3", "Chapter Introduction",  2775, 1620, 2400,
                          1800,     ":/art/still-intro.png", false};
}

Video3::Video3(QWidget* parent, ProgramState& state) : VideoWindow(parent, state, kDesign) {
    connect(ExitButton(), &QPushButton::clicked, this, &Video3::CloseVideoWindow);
    OpenVideo();
}

void ShowChapterIntroVideo(ProgramState& state, QWidget* parent, int chapter) {
    // The name must be set before the window is built, because the constructor's OpenVideo reads
    // it.
    state.VideoFileName = ChapterIntroVideoName(chapter);
    Video3 window(parent, state);
    window.exec();
}

} // namespace tolmera
