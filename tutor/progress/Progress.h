#pragma once
// The "My Progress" window: every chapter of the course and the lessons of its catalogue, with
// the problems answered of each lesson's total, those right on the first try and those due for
// review today, and a bar per chapter. Enter on a lesson opens it as the section list does;
// "&Review now" starts a review sitting.

#include "platform/qt/FormDialog.h"
#include "progress/CourseProgress.h"
#include "progress/ProgressStore.h"
#include "shared/ProgramState.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tolmera {

// Item data of a lesson row: its chapter and section.
inline constexpr int ChapterRole = Qt::UserRole + 3;
inline constexpr int SectionRole = Qt::UserRole + 4;

struct ProgressWindowActions {
    // Opens the lesson over the given window, as the main window's section list opens it.
    std::function<void(QWidget* over, int chapter, int section)> openLesson;
    // Runs a review sitting over the given window.
    std::function<void(QWidget* over)> review;
};

class Progress : public platform::FormDialog {
    Q_OBJECT
  public:
    Progress(QWidget* parent, const ProgramState& state, ProgressStore& store,
             ProgressWindowActions actions);

    // Reads the figures again and shows them, keeping the row the student was on.
    void Refresh();

    QTreeWidget* Tree() const { return tree_; }
    QPushButton* ReviewButton() const { return review_; }
    QLabel* DueLabel() const { return dueLabel_; }

  private:
    void Activate(QTreeWidgetItem* item);

    const ProgramState& state_;
    ProgressStore& store_;
    ProgressWindowActions actions_;
    QTreeWidget* tree_;
    QLabel* dueLabel_;
    QPushButton* review_;
};

} // namespace tolmera
