/*
 * Gives a picture the problem text's units, colour, face and size, so that areas on the window and
 * off screen match.
 */
#include "lesson/ProblemTextArea.h"

#include "lesson/ProblemText.h"
#include "platform/FaceNames.h"
#include "platform/qt/Palette.h"

namespace tolmera {

void SetUpProblemTextArea(platform::PictureImage& area) {
    area.SetScale(ProblemTextUnitWidthTwips, ProblemTextUnitHeightTwips);
    area.SetBackColour(platform::LightGrey);
    area.SetAutoRedraw(true);
    area.SetFont(platform::LessonFace, ProblemTextPoints, false, false, false);
}

} // namespace tolmera
