#pragma once
// Twips (1/1440 inch) to pixels at the screen's logical DPI: 15 twips a pixel at 96 DPI.

#include "platform/TwipsBox.h"

#include <QRect>

class QWidget;

namespace platform {

double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
QRect TwipsRect(double left, double top, double width, double height);
QRect TwipsRect(const TwipsBox& box);

int ScreenWidthTwips();
int ScreenHeightTwips();

// The frame of a decorated window, in twips, as window designs count it in their outer sizes:
// a border on each side and, where the window has one, a title bar.
inline constexpr double CaptionTwips = 330;
inline constexpr double BorderTwips = 60;
inline constexpr double FrameWidthTwips = 2 * BorderTwips;
inline constexpr double FrameHeightTwips = 2 * BorderTwips + CaptionTwips;

// Places a top-level window at its outer position and size in twips; hasCaption says
// whether a title bar takes part of the outer height.
void PlaceWindow(QWidget* window, double left, double top, double width, double height,
                 bool hasCaption);
void PlaceWindow(QWidget* window, const TwipsBox& outer, bool hasCaption);

// Places a child control at its position and size in twips inside its container.
void PlaceControl(QWidget* control, double left, double top, double width, double height);
void PlaceControl(QWidget* control, const TwipsBox& box);

} // namespace platform
