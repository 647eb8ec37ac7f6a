#pragma once
// What a screen reader gets of a picture box: a picture with its name and description, a
// button it can press, or the text printed into the area, read through the text interface
// line by line with where each character stands and the face it is printed in.

#include <QAccessibleWidget>

namespace platform {

class PictureBox;

class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit PictureBoxAccessible(PictureBox* box);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // QAccessibleTextInterface: the printed text, which cannot be selected or edited.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    PictureBox* Box() const;
    const QString& PrintedText() const;
};

} // namespace platform
