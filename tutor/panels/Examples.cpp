/*
 * Builds the examples panel and draws it once, without a scroll bar.
 */
#include "panels/Examples.h"

namespace tolmera {

Examples::Examples(QWidget* parent, ProgramState& state) : PanelWindow(parent, ExamplesDesign) {
    AddGraphBox(ExamplesDesign);
    ShowExamples(state, View());
    FinishOpening();
}

} // namespace tolmera
