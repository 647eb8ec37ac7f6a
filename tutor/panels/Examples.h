#pragma once
// The examples panel: the current problem's example lines, centred, and their graph.

#include "panels/PanelWindow.h"
#include "shared/ProgramState.h"

namespace tolmera {

class Examples : public PanelWindow {
    Q_OBJECT
  public:
    Examples(QWidget* parent, ProgramState& state);
};

} // namespace tolmera
