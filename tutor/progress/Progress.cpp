/*
 * Shows the student's standing as a tree of chapters and their lessons, with the number of
 * problems due for review below it. Refresh reads the course, the save files and the progress
 * store anew and rebuilds every row; it runs at opening and after each review or opened lesson.
 * Chapter and section numbers stored on the rows tie them to the course: a row without a section
 * is a chapter. Lessons and reviews are started through the callbacks in actions_, and an empty
 * callback is skipped.
 */
#include "progress/Progress.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtText.h"
#include "progress/LessonFigures.h"
#include "progress/ShareBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tolmera {
namespace {

// Columns stands last so that it equals the number of columns.
enum Column { LessonColumn, AnsweredColumn, RightColumn, DueColumn, BarColumn, Columns };

constexpr int kBarWidth = 120;
constexpr int kHeight = 520;

QString Answered(const LessonFigures& figures) {
    return QString("%1 of %2").arg(figures.answered).arg(figures.total);
}

QString Share(int part, int whole) {
    return QString("%1%").arg(SharePercent(part, whole));
}

// What a screen reader says of a row beside its cells.
QString Description(const LessonFigures& figures) {
    return QString("%1 answered, %2 right on the first try, %3 due for review today")
        .arg(Answered(figures))
        .arg(figures.right)
        .arg(figures.due);
}

// Fills the four text columns. The bar column is left to Refresh, which sets it for chapter rows
// only. The caller must put the returned row into the tree, which then owns it.
QTreeWidgetItem* Row(const QString& title, const LessonFigures& figures) {
    auto* item = new QTreeWidgetItem(QStringList{
        title, Answered(figures), QString::number(figures.right), QString::number(figures.due)});
    item->setData(LessonColumn, Qt::AccessibleDescriptionRole, Description(figures));
    for (int column = AnsweredColumn; column <= DueColumn; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Zero, one and more each have their own wording: 1 gives "1 problem waits", 3 gives "3 problems
// wait".
QString DueText(int due) {
    if (due == 0)
        return "No problem waits for review today.";
    return QString("%1 %2 for review today.")
        .arg(due)
        .arg(due == 1 ? "problem waits" : "problems wait");
}

} // namespace

Progress::Progress(QWidget* parent, const ProgramState& state, ProgressStore& store,
                   ProgressWindowActions actions)
    : FormDialog(parent, Frame::Sizable), state_(state), store_(store),
      actions_(std::move(actions)) {
    setObjectName("Progress");
    setWindowTitle("My Progress");
    platform::SetBackColour(this, platform::LightGrey);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName("ProgressTree");
    tree_->setAccessibleName("Chapters and lessons");
    tree_->setFont(platform::SansSerifFont(9.75));
    tree_->setColumnCount(Columns);
    tree_->setHeaderLabels({"Lesson", "Answered", "Right first try", "Due today", "Done, right"});
    tree_->setItemDelegateForColumn(BarColumn, new ShareBarDelegate(tree_));
    tree_->setUniformRowHeights(true);
    // Activate already folds and unfolds chapters; where a double click activates a row, Qt's own
    // handling would undo that at once.
    tree_->setExpandsOnDoubleClick(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->header()->setStretchLastSection(true);
    tree_->header()->setSectionsMovable(false);
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Activate(item); });

    dueLabel_ = new QLabel(this);
    dueLabel_->setObjectName("DueLabel");
    dueLabel_->setFont(platform::SansSerifFont(9.75));
    review_ = platform::MakeButton(this, "CommandReview", "&Review now", 0, 0, 1500, 330);
    QPushButton* close = platform::MakeButton(this, "CommandClose", "&Close", 0, 0, 1200, 330);
    // Enter on a row opens its lesson; no button takes it as a default.
    review_->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(review_, &QPushButton::clicked, this, [this] {
        if (actions_.review)
            actions_.review(this);
        // A review can change answers and due dates, so the rows and the button's state are worked
        // out again.
        Refresh();
    });
    connect(close, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([close] { close->click(); }, Escape::Closes);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(dueLabel_, 1);
    buttons->addWidget(review_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    setTabOrder(tree_, review_);
    setTabOrder(review_, close);

    // The rows must be there before the columns are sized, because the widths come from their
    // contents. The bar column holds no text to measure and gets a fixed width.
    Refresh();
    for (int column = LessonColumn; column < BarColumn; ++column)
        tree_->resizeColumnToContents(column);
    tree_->setColumnWidth(BarColumn, kBarWidth);
    // Wide enough for every column and the bar, beside the scroll bar.
    int width = tree_->header()->length() + tree_->verticalScrollBar()->sizeHint().width() +
                2 * tree_->frameWidth() + layout->contentsMargins().left() +
                layout->contentsMargins().right();
    resize(width, kHeight);
    tree_->setFocus();
}

// Rebuilds the tree from the files and keeps the student's place in it. The selected row is
// remembered by its numbers, since clear() deletes the items themselves. Every pointer to a row
// held from before is invalid after this call.
void Progress::Refresh() {
    int chapterWas = 0, sectionWas = 0;
    if (QTreeWidgetItem* current = tree_->currentItem()) {
        chapterWas = current->data(LessonColumn, ChapterRole).toInt();
        // A chapter row has no section stored and reads as 0. With no row selected, as at the
        // first call, both numbers stay 0 and match nothing.
        sectionWas = current->data(LessonColumn, SectionRole).toInt();
    }
    std::string data = state_.DataDirectory;
    std::vector<ChapterProgress> chapters = ProgressOfCourse(
        ReadCourseOutline(),
        [&](int chapter, int section) { return ReadSavedAnswers(data, chapter, section); },
        store_.Book(), store_.Today());

    tree_->clear();
    QTreeWidgetItem* current = nullptr;
    int due = 0;
    for (const ChapterProgress& chapter : chapters) {
        QTreeWidgetItem* row =
            Row(QString("%1  %2").arg(chapter.chapter).arg(platform::FromAnsi(chapter.name)),
                chapter.total);
        row->setData(LessonColumn, ChapterRole, chapter.chapter);
        const LessonFigures& total = chapter.total;
        // At least 1, so that a chapter without problems gives empty shares instead of a division
        // by zero; a double, so that the shares keep their fractions.
        double whole = std::max(total.total, 1);
        row->setData(BarColumn, ShareDoneRole, total.answered / whole);
        // Both shares are of all the chapter's problems, not of those answered: with 12 problems,
        // 6 answered and 3 right, the bar gets 0.5 and 0.25 and its text reads "50% done, 25%
        // right".
        row->setData(BarColumn, ShareRightRole, total.right / whole);
        QString bar = QString("%1 done, %2 right")
                          .arg(Share(total.answered, total.total))
                          .arg(Share(total.right, total.total));
        row->setData(BarColumn, Qt::AccessibleTextRole, bar);
        // Replaces the description set by Row, so that a screen reader also gives the bar's
        // figures on the chapter's first column.
        row->setData(LessonColumn, Qt::AccessibleDescriptionRole, Description(total) + ", " + bar);
        tree_->addTopLevelItem(row);
        if (chapter.chapter == chapterWas && sectionWas == 0)
            current = row;
        for (const LessonProgress& lesson : chapter.lessons) {
            QTreeWidgetItem* child = Row(platform::FromAnsi(lesson.lesson.title), lesson.figures);
            child->setData(LessonColumn, ChapterRole, lesson.lesson.chapter);
            child->setData(LessonColumn, SectionRole, lesson.lesson.section);
            row->addChild(child);
            if (lesson.lesson.chapter == chapterWas && lesson.lesson.section == sectionWas)
                current = child;
        }
        // Chapter totals already include their lessons, so adding the lessons' figures as well
        // would count each due problem twice.
        due += total.due;
    }
    // The rows are new and start folded, so chapters the student had folded come back open.
    tree_->expandAll();
    // Falls back to the first chapter when the remembered row is gone or there was none.
    tree_->setCurrentItem(current ? current : tree_->topLevelItem(0));
    dueLabel_->setText(DueText(due));
    review_->setEnabled(due > 0);
}

// A chapter row folds or unfolds and returns without a refresh, which would open it again. A
// lesson row opens its lesson, after which the figures are brought up to date.
void Progress::Activate(QTreeWidgetItem* item) {
    if (!item)
        return;
    int section = item->data(LessonColumn, SectionRole).toInt();
    if (section == 0) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    if (actions_.openLesson)
        actions_.openLesson(this, item->data(LessonColumn, ChapterRole).toInt(), section);
    // Deletes item along with the other rows, so its numbers have to be read before this.
    Refresh();
}

} // namespace tolmera
