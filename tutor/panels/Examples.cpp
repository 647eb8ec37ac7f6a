#include "panels/Examples.h"

namespace tolmera {

Examples::Examples(QWidget* parent, ProgramState& state)
    : PanelWindow(parent, "Examples", {300, 1215, 8985, 3105},
                  {"ExampleTextPicture", {30, 720, 8835, 1935}, 16.37, 16.79, "LF"}) {
    // The graph sits inside the text area, to the right of the examples.
    AddGraphBox(TextArea(), {6060, 360, 2235, 1275});
    ShowExamples(state, View());
    FinishOpening();
}

} // namespace tolmera
