#include "panels/Details.h"

namespace tolmera {

Details::Details(QWidget* parent, ProgramState& state)
    : PanelWindow(parent, "Detailed Help", {15, 1350, 9525, 5200},
                  {"DetailsTextPicture", {30, 720, 9105, 4095}, 16.21, 14.32, "MS Sans Serif"}) {
    // The graph sits on the window, over the right of the text area.
    AddGraphBox(this, {6540, 2400, 2235, 1275});
    QScrollBar* bar = AddScrollBar(ScrollBarFor(state.DetailLineCount));
    connect(GraphBox(), &platform::PictureBox::clicked, bar, [bar] { bar->setFocus(); });
    const LineSpan span = OpenDetails(state);
    ShowDetailLines(state, View(), span.first, span.last);
    connect(bar, &QScrollBar::valueChanged, this, [this, &state](int value) {
        const LineSpan view = ScrolledSpan(value, state.DetailLineCount);
        ShowDetailLines(state, View(), view.first, view.last);
    });
    FinishOpening();
}

} // namespace tolmera
