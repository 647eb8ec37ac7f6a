/*
 * Builds the details panel, draws its first view and redraws on each scroll bar change.
 */
#include "panels/Details.h"

namespace tolmera {

Details::Details(QWidget* parent, ProgramState& state) : PanelWindow(parent, DetailsDesign) {
    AddGraphBox(DetailsDesign);
    QScrollBar* bar = AddScrollBar(ScrollBarFor(state.DetailLineCount));
    // Clicking the graph hands the keyboard focus to the scroll bar.
    connect(GraphBox(), &platform::PictureBox::clicked, bar, [bar] { bar->setFocus(); });
    ShowDetailsOpening(state, View());
    connect(bar, &QScrollBar::valueChanged, this,
            [this, &state](int value) { ShowDetailsScrolled(state, View(), value); });
    FinishOpening();
}

} // namespace tolmera
