#pragma once
// The solution video window of an application problem: modeless, so the student can go back
// to the main window while it plays.

#include "media/VideoWindow.h"

namespace tolmera {

class Video : public VideoWindow {
    Q_OBJECT
  public:
    Video(QWidget* parent, ProgramState& state);

  private:
    void Exit();
};

// Opens a Video window afresh on VideoFileName without waiting for it, in place of one that is
// open; it deletes itself when it closes.
Video* OpenSolutionVideo(ProgramState& state);

} // namespace tolmera
