#pragma once
// The worked-solution panel: the current problem's worked lines in views of fifteen.

#include "panels/PanelWindow.h"
#include "shared/ProgramState.h"

namespace tolmera {

class Worked : public PanelWindow {
    Q_OBJECT
  public:
    Worked(QWidget* parent, const ProgramState& state);
};

} // namespace tolmera
