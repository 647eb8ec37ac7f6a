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

namespace tolmera {
namespace {

constexpr int kTypedLength = 30;

} // namespace

UserName::UserName(QWidget* parent, ProgramState& state)
    : FormDialog(parent, Frame::Fixed), state_(state) {
    setObjectName("UserName");
    setWindowTitle("Name");
    platform::SetBackColour(this, platform::LightGrey);
    // The height is taken as the part below the title bar: with the title bar counted in it, the
    // lower controls would be cut off.
    platform::PlaceWindow(this, 3150, 3045, 3150, 1170, false);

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
    platform::PlaceControl(textName_, 180, 180, 2805, 315);

    QPushButton* save = platform::MakeButton(this, "CommandSave", "Save", 180, 660, 1200, 330);
    QPushButton* cancel =
        platform::MakeButton(this, "CommandCancel", "Cancel", 1800, 660, 1200, 330);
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
    // A sunken frame round the text box: dark along the top and left, white along the
    // bottom and right.
    auto x = [](double twips) { return platform::TwipsToPixelsX(twips); };
    auto y = [](double twips) { return platform::TwipsToPixelsY(twips); };
    QPainter painter(this);
    painter.setPen(platform::DarkGrey);
    painter.drawLine(x(180), y(165), x(2970), y(165));
    painter.drawLine(x(165), y(165), x(165), y(495));
    painter.setPen(Qt::white);
    painter.drawLine(x(180), y(495), x(2970), y(495));
    painter.drawLine(x(2985), y(165), x(2985), y(495));
}

} // namespace tolmera
