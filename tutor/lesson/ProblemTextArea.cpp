#include "lesson/ProblemTextArea.h"

#include "lesson/ProblemText.h"

namespace tolmera {

void SetUpProblemTextArea(platform::PictureImage& area) {
    area.SetScale(ProblemTextUnitWidthTwips, ProblemTextUnitHeightTwips);
    area.SetBackColour(QColor(192, 192, 192));
    area.SetAutoRedraw(true);
    area.SetFont("LF", ProblemTextPoints, false, false, false);
}

} // namespace tolmera
