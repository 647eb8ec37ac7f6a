#include "panels/PanelAreas.h"

#include "panels/PanelDrawing.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/Palette.h"

namespace tolmera {
void SetUpTextArea(platform::PictureImage& area, const TextAreaDesign& design) {
    area.SetScale(design.unitWidthTwips, design.unitHeightTwips);
    area.SetBackColour(platform::LightGrey);
    area.SetForeColour(Qt::black);
    area.SetFont(design.openingFace, PanelTextPoints, false, false, false);
}

void SetUpGraphBox(platform::PictureImage& box) {
    box.SetScale(GraphUnitWidthTwips, GraphUnitHeightTwips, 0, GraphTop);
    box.SetBackColour(platform::LightGrey);
}

QPoint GraphOnTextArea(const PanelDesign& design) {
    QPoint at = platform::TwipsRect(design.graph).topLeft();
    // Both boxes are placed on the window's client area, each rounded to pixels on its own.
    if (design.graphPlace == GraphPlace::OnWindow)
        at -= platform::TwipsRect(design.text.box).topLeft();
    return at;
}

} // namespace tolmera
