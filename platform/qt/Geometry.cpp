/*
 * Converts twips to whole pixels by way of the primary screen's logical DPI, and places windows
 * and controls with the result. The DPI is read anew at each conversion, so nothing is cached and
 * no set-up call is needed beyond a running application.
 */
#include "platform/qt/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {
namespace {

QScreen* Screen() {
    return QGuiApplication::primaryScreen();
}

} // namespace

double TwipsPerPixelX() {
    QScreen* s = Screen();
    double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // The fallback to 96 keeps the divisor above zero. 96 DPI gives 15 twips a pixel, 120 DPI
    // gives 12.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double TwipsPerPixelY() {
    QScreen* s = Screen();
    double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int TwipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}

int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

QRect TwipsRect(double left, double top, double width, double height) {
    // Position and size are rounded separately, so the right edge can differ by a pixel from left
    // + width rounded once: at 15 twips a pixel, 8 and 8 give 1 + 1, while 16 gives 1.
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                 TwipsToPixelsY(height));
}

QRect TwipsRect(const TwipsBox& box) {
    return TwipsRect(box.left, box.top, box.width, box.height);
}

int ScreenWidthTwips() {
    QScreen* s = Screen();
    // 0 means that there is no screen; 1920 pixels at 96 DPI give 28800.
    return s ? static_cast<int>(std::lround(s->geometry().width() * TwipsPerPixelX())) : 0;
}

int ScreenHeightTwips() {
    QScreen* s = Screen();
    return s ? static_cast<int>(std::lround(s->geometry().height() * TwipsPerPixelY())) : 0;
}

void PlaceWindow(QWidget* window, double left, double top, double width, double height,
                 bool hasCaption) {
    double clientWidth = width - FrameWidthTwips;
    double clientHeight = height - 2 * BorderTwips - (hasCaption ? CaptionTwips : 0);
    // move() takes the position of the outer frame but resize() the size without it, so only the
    // size has the frame taken off. An outer height of 3000 with a caption leaves 3000 - 120 - 330
    // = 2550 twips, 170 pixels at 96 DPI.
    window->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    window->resize(TwipsToPixelsX(clientWidth), TwipsToPixelsY(clientHeight));
}

void PlaceWindow(QWidget* window, const TwipsBox& outer, bool hasCaption) {
    PlaceWindow(window, outer.left, outer.top, outer.width, outer.height, hasCaption);
}

void PlaceControl(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(TwipsRect(left, top, width, height));
}

void PlaceControl(QWidget* control, const TwipsBox& box) {
    control->setGeometry(TwipsRect(box));
}

} // namespace platform
