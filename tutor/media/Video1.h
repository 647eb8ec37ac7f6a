#pragma once
// The application problem video window, whose "Answer" leads on to the solution.

#include "media/VideoWindow.h"

namespace tolmera {

class Video1 : public VideoWindow {
    Q_OBJECT
  public:
    Video1(QWidget* parent, ProgramState& state);

  private:
    void Answer();
};

// Plays a chapter's application problem in a modal Video1. When the student closed it with
// "Answer", the solution window opens without waiting; the call then returns.
void ShowApplicationProblemVideo(ProgramState& state, QWidget* parent, int chapter);

} // namespace tolmera
