#pragma once
// A text area on a window, 300 x 100 pixels at (20, 30), with two lines printed into it, the
// second in italics: "Problem one." and "A) gone  B) went".

#include "platform/qt/PictureBox.h"

#include <QAccessible>
#include <QWidget>

namespace testsupport {

struct TextAreaOnWindow {
    QWidget window;
    platform::PictureBox* box = new platform::PictureBox(&window);
    TextAreaOnWindow() {
        window.resize(400, 200);
        box->setGeometry(20, 30, 300, 100);
        box->SetAccessibleRole(QAccessible::StaticText);
        box->SetFont("LF", 12, false, false, false);
        box->SetCurrentY(10);
        box->Print("Problem one.", true);
        box->SetFont("LF", 12, false, true, false);
        box->Print("A) gone  B) went", true);
        window.show();
    }
};

} // namespace testsupport
