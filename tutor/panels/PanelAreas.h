#pragma once
// A study panel's picture areas as its design sets them up, on the window or off screen.

#include "panels/PanelDesign.h"
#include "platform/qt/PictureImage.h"

#include <QPoint>

namespace tolmera {

// Units, light grey back, black text and the opening face of the panel's text area.
void SetUpTextArea(platform::PictureImage& area, const TextAreaDesign& design);

// Units and light grey back of a graph box.
void SetUpGraphBox(platform::PictureImage& box);

// Where the graph box's top-left corner lies on the text area, in pixels.
QPoint GraphOnTextArea(const PanelDesign& design);

} // namespace tolmera
