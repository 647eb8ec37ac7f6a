#pragma once
// What every window builds the same way: its back colour and its command buttons.

#include "platform/TwipsBox.h"

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace platform {

// Fills the widget with the colour under all it draws; its palette stays the application's.
void SetBackColour(QWidget* widget, const QColor& colour);

// A command button in the "MS Sans Serif" face, placed in twips on its parent. Whether it is a
// default button and where the focus goes stay with each window.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, double left,
                        double top, double width, double height, double points = 8.25);

// A command button as a window's design table gives it.
struct ButtonDesign {
    const char* objectName;
    const char* text;
    TwipsBox box;
    double points = 8.25;
};

QPushButton* MakeButton(QWidget* parent, const ButtonDesign& design);

} // namespace platform
