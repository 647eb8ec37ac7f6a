/*
 * Opens the worked-solution panel at its first view and redraws it whenever the scroll bar moves;
 * state is kept by reference for that, so it must outlive the window.
 */
#include "panels/Worked.h"

namespace tolmera {

Worked::Worked(QWidget* parent, const ProgramState& state) : PanelWindow(parent, WorkedDesign) {
    QScrollBar* bar = AddScrollBar(ScrollBarFor(state.WorkedLineCount));
    ShowWorkedOpening(state, View());
    connect(bar, &QScrollBar::valueChanged, this,
            [this, &state](int value) { ShowWorkedScrolled(state, View(), value); });
    FinishOpening();
}

} // namespace tolmera
