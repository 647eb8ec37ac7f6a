#pragma once
// The screen-wide mouse pointer: the hourglass around slow steps, the arrow otherwise.

namespace platform {

void ShowHourglass();
void ShowArrow();
bool HourglassShown();

} // namespace platform
