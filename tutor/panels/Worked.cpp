#include "panels/Worked.h"

namespace tolmera {

Worked::Worked(QWidget* parent, const ProgramState& state)
    : PanelWindow(parent, "Worked", {15, 1350, 9525, 5200},
                  {"WorkedTextPicture", {30, 720, 9105, 4095}, 16.37, 16.36, "MS Sans Serif"}) {
    QScrollBar* bar = AddScrollBar(ScrollBarFor(state.WorkedLineCount));
    const LineSpan span = OpenWorked(state);
    ShowWorkedLines(state, View(), span.first, span.last);
    connect(bar, &QScrollBar::valueChanged, this, [this, &state](int value) {
        const LineSpan view = ScrolledSpan(value, state.WorkedLineCount);
        ShowWorkedLines(state, View(), view.first, view.last);
    });
    FinishOpening();
}

} // namespace tolmera
