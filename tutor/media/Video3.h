#pragma once
// The chapter introduction video window.

#include "media/VideoWindow.h"

namespace tolmera {

class Video3 : public VideoWindow {
    Q_OBJECT
  public:
    Video3(QWidget* parent, ProgramState& state);
};

// Plays the introduction of a chapter in a modal Video3; returns when it has closed.
void ShowChapterIntroVideo(ProgramState& state, QWidget* parent, int chapter);

} // namespace tolmera
