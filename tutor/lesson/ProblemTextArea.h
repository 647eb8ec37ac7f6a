#pragma once
// The problem window's text area as its design sets it up, on the window or off screen.

#include "platform/qt/PictureImage.h"

namespace tolmera {

// Units, light grey back and the "LF" face of ProblemTextPicture.
void SetUpProblemTextArea(platform::PictureImage& area);

} // namespace tolmera
