#pragma once
// The details panel: the current problem's detailed explanation in views of fifteen, with
// its graph.

#include "panels/PanelWindow.h"
#include "shared/ProgramState.h"

namespace tolmera {

class Details : public PanelWindow {
    Q_OBJECT
  public:
    Details(QWidget* parent, ProgramState& state);
};

} // namespace tolmera
