/*
 * Answers a screen reader's questions about a picture box from the box's present role, state and
 * printed text, keeping no copy of them. The role steers the answers: StaticText opens the text
 * interface and can supply the name, and an enabled Button offers the press action. Other
 * questions go to QAccessibleWidget. Text offsets count characters of the laid-out printed text,
 * while positions are converted between screen and box coordinates.
 */
#include "platform/qt/PictureBoxAccessible.h"

#include "platform/qt/PictureBox.h"

#include <QFontInfo>

namespace platform {

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

PictureBox* PictureBoxAccessible::Box() const {
    // The cast holds because the constructor takes nothing but a PictureBox.
    return static_cast<PictureBox*>(widget());
}

const QString& PictureBoxAccessible::PrintedText() const {
    return Box()->Printed().Text();
}

QAccessible::Role PictureBoxAccessible::role() const {
    return Box()->AccessibleRole();
}

QString PictureBoxAccessible::text(QAccessible::Text t) const {
    // A text area is named by its text, as a label is, so that a screen reader reading out
    // a window reads the text with it.
    if (t == QAccessible::Name && role() == QAccessible::StaticText &&
        Box()->accessibleName().isEmpty())
        return PrintedText();
    return QAccessibleWidget::text(t);
}

void* PictureBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    // A picture or button gets no text interface here, even if text was printed into it.
    if (t == QAccessible::TextInterface && role() == QAccessible::StaticText)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList PictureBoxAccessible::actionNames() const {
    if (role() == QAccessible::Button && Box()->isEnabled())
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

void PictureBoxAccessible::doAction(const QString& actionName) {
    // Role and enabled state are checked again, since either may have changed after the action
    // names were handed out.
    if (actionName == pressAction() && role() == QAccessible::Button && Box()->isEnabled()) {
        Box()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void PictureBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString PictureBoxAccessible::text(int startOffset, int endOffset) const {
    const QString& all = PrintedText();
    // A negative or too large end means the end of the text: with five characters, (2, -1) gives
    // the last three.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

int PictureBoxAccessible::characterCount() const {
    return static_cast<int>(PrintedText().size());
}

QRect PictureBoxAccessible::characterRect(int offset) const {
    QRectF box = Box()->Printed().CharacterRect(offset);
    // The line break between two lines has no printed character behind it, so its rectangle is
    // empty.
    if (box.isEmpty())
        return QRect();
    return QRect(Box()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
}

int PictureBoxAccessible::offsetAtPoint(const QPoint& point) const {
    // The result is -1 where no printed character lies under the point.
    return Box()->Printed().OffsetAt(Box()->mapFromGlobal(QPointF(point)));
}

QString PictureBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    int start = 0, end = 0;
    QFont font = Box()->Printed().FontAt(offset, start, end);
    *startOffset = start;
    *endOffset = end;
    // An empty range means that no run covers the offset, so there is no face to describe.
    if (start == end)
        return QString();
    // The face as the lesson's style codes set it: bold, italic and underlined text.
    QFontInfo shown(font);
    QString attributes =
        QString("font-family:\"%1\";font-size:%2pt;").arg(shown.family()).arg(font.pointSizeF());
    // Family and weight come from the font actually found; size, italic and underline come from
    // the font asked for.
    if (shown.bold())
        attributes += "font-weight:bold;";
    if (font.italic())
        attributes += "font-style:italic;";
    if (font.underline())
        attributes += "text-underline-style:solid;";
    return attributes;
}

} // namespace platform
