#pragma once
// The application's style with the keyboard focus always in sight: the control that has it
// (a push button, a tool button, an option button, a scroll bar, a list's current entry) gets
// a dark frame from the moment its window opens, not only once the keyboard has moved the
// focus; and a list without the focus shows its selected entry in grey, so that the list that
// has the focus is told from the others. Everything else is drawn as the base style draws it.

#include <QProxyStyle>

namespace platform {

class FocusStyle : public QProxyStyle {
    Q_OBJECT
  public:
    FocusStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace platform
