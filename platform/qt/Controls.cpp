#include "platform/qt/Controls.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"

#include <QPalette>
#include <QPushButton>

namespace platform {

void SetBackColour(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, double left,
                        double top, double width, double height, double points) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFont(FaceFont("MS Sans Serif", points));
    PlaceControl(button, left, top, width, height);
    return button;
}

} // namespace platform
