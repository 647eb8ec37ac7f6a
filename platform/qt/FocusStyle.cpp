/*
 * Lets the base style paint a control, then lays a black frame over it when the style option
 * carries the focus flag. A selected item in a view without the focus leaves this path early: a
 * changed copy of its option goes to the base style and no frame follows. Nothing is remembered
 * between calls.
 */
#include "platform/qt/FocusStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace platform {
namespace {

// Black stands out by far more than 3:1 from every back colour the windows use (greys,
// yellow, white, the highlight's blue) and from the unfocused outlines.
const QColor FocusColour(0, 0, 0);
const QColor UnfocusedSelection(200, 200, 200);

// A frame `width` pixels wide just inside the rectangle.
void DrawFrame(QPainter* painter, const QRect& rect, int width) {
    // Skips a rectangle that the frame would fill completely: at width 2, one that is 4 pixels
    // wide or high has no inside left.
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    painter->save();
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), FocusColour);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with top 0, height 20
    // and width 2, bottom is 19 and the strip covers rows 18 and 19.
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width),
                      FocusColour);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), FocusColour);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()),
                      FocusColour);
    painter->restore();
}

bool HasFocus(const QStyleOption* option) {
    return option->state & QStyle::State_HasFocus;
}

} // namespace

FocusStyle::FocusStyle() = default;

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // Without a widget the focus of the view cannot be asked for, so the item is drawn in its
    // usual colours.
    if (element == CE_ItemViewItem && (option->state & State_Selected) && widget &&
        !widget->hasFocus()) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            // The caller's option is const, so the colours are changed in a copy. setColor without
            // a colour group sets the active, inactive and disabled colours alike.
            QStyleOptionViewItem grey(*item);
            grey.palette.setColor(QPalette::Highlight, UnfocusedSelection);
            grey.palette.setColor(QPalette::HighlightedText, Qt::black);
            QProxyStyle::drawControl(element, &grey, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!HasFocus(option))
        return;
    switch (element) {
    case CE_PushButton:
        DrawFrame(painter, option->rect.adjusted(2, 2, -2, -2), 2);
        break;
    case CE_ItemViewItem:
        DrawFrame(painter, option->rect, 2);
        break;
    case CE_RadioButton:
    case CE_CheckBox: {
        SubElement focusRect =
            element == CE_RadioButton ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect;
        // Growing the focus rectangle by one pixel on each side puts the one-pixel frame just
        // outside it, clear of the label: 50 by 15 becomes 52 by 17.
        DrawFrame(painter, subElementRect(focusRect, option, widget).adjusted(-1, -1, 1, 1), 1);
        break;
    }
    default:
        break;
    }
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (!HasFocus(option))
        return;
    if (control == CC_ToolButton)
        DrawFrame(painter, option->rect.adjusted(2, 2, -2, -2), 2);
    else if (control == CC_ScrollBar)
        DrawFrame(painter, option->rect, 2);
}

} // namespace platform
