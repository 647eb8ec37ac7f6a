#include "dialogs/UserName.h"

#include "dialogs/UserRecord.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace tolmera {
namespace {

constexpr int kTypedLength = 30;

// A line of the sunken frame round the name box, from (x1, y1) to (x2, y2).
struct EdgeLine {
    double x1, y1, x2, y2;
};

// The name window's design, in twips. Its height is taken as the part below the title bar:
// with the title bar counted in it, the lower controls would be cut off.
struct UserNameDesign {
    platform::TwipsBox window;
    platform::TwipsBox name;
    platform::ButtonDesign save, cancel;
    // The frame round the name box: dark along the top and left, white along the bottom and
    // right.
    std::array<EdgeLine, 2> darkEdges, lightEdges;
};

constexpr UserNameDesign kDesign{{3150, 3045, 3150, 1170},
                                 {180, 180, 2805, 315},
                                 {"CommandSave", "Save", {180, 660, 1200, 330}},
                                 {"CommandCancel", "Cancel", {1800, 660, 1200, 330}},
                                 {{{180, 165, 2970, 165}, {165, 165, 165, 495}}},
                                 {{{180, 495, 2970, 495}, {2985, 165, 2985, 495}}}};

} // namespace

UserName::UserName(QWidget* parent, ProgramState& state)
    : FormDialog(parent, Frame::Fixed), state_(state) {
    setObjectName("UserName");
    setWindowTitle("Name");
    platform::SetBackColour(this, platform::LightGrey);
    platform::PlaceWindow(this, kDesign.window, false);

    textName_ = new QLineEdit(this);
    textName_->setObjectName("TextName");
    textName_->setAccessibleName("Name");
    textName_->setFont(platform::SansSerifFont(8.25));
    textName_->setFrame(false);
    // Typing stops at 30 characters; a longer stored name is shown and kept whole, and the
    // limit closes in on it as it is edited.
    textName_->setText(platform::FromAnsi(state_.StudentName));
    textName_->setMaxLength(std::max<int>(kTypedLength, textName_->text().size()));
    connect(textName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        textName_->setMaxLength(std::max<int>(kTypedLength, text.size()));
    });
    platform::PlaceControl(textName_, kDesign.name);

    QPushButton* save = platform::MakeButton(this, kDesign.save);
    QPushButton* cancel = platform::MakeButton(this, kDesign.cancel);
    // Enter acts only on the button that has the focus, never through a default button.
    save->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([cancel] { cancel->click(); }, Escape::Closes);
    setTabOrder(textName_, save);
    setTabOrder(save, cancel);
    textName_->setFocus();
}

void UserName::Save() {
    state_.StudentName = platform::ToAnsi(textName_->text());
    SaveUserRecord(state_);
    CloseForm();
}

void UserName::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter in the name box saves, as "Save" does; on a button it is that button's click.
        if (focusWidget() == textName_)
            Save();
        else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    }
    FormDialog::keyPressEvent(event);
}

void UserName::paintEvent(QPaintEvent* event) {
    FormDialog::paintEvent(event);
    QPainter painter(this);
    auto draw = [&painter](const EdgeLine& line) {
        painter.drawLine(platform::TwipsToPixelsX(line.x1), platform::TwipsToPixelsY(line.y1),
                         platform::TwipsToPixelsX(line.x2), platform::TwipsToPixelsY(line.y2));
    };
    painter.setPen(platform::DarkGrey);
    for (const EdgeLine& line : kDesign.darkEdges)
        draw(line);
    painter.setPen(Qt::white);
    for (const EdgeLine& line : kDesign.lightEdges)
        draw(line);
}

} // namespace tolmera
