#pragma once
// The findings only drawing gives: lines whose text runs past the right edge of their area,
// and lines that fall below its bottom, as the tutor draws every view of the lesson.

#include "Finding.h"
#include "shared/ProgramState.h"

namespace lessontool {

// Findings in lesson line numbers, one for each line and fault however many problems show it.
// Needs a QGuiApplication for the drawing.
Findings CheckViews(const tolmera::ProgramState& loaded);

} // namespace lessontool
