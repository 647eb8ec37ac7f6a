// The "My Progress" window: its rows from fixture save files and progress, Enter on a lesson
// and on a chapter, the review button, what a screen reader is given, and the chapter bars at
// 1x, 1.5x and 2x.

#include "ProgressFixtures.h"
#include "progress/Progress.h"
#include "progress/ShareBar.h"
#include "progress/Spacing.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

using namespace tolmera;
using progresstest::Day;
using progresstest::StudentCourse;

namespace {

// A student's course with a store whose clock reads the member today at each call, so a test moves
// the day by assigning to it. The lambdas given to the store and the window hold this object's
// address: it must stay where it is and outlive the window.
struct ProgressCourse : StudentCourse {
    ProgressCourse() : store(state, [this] { return today; }) {
        WriteTwoChapters();
    }

    // Goes into the store's book in memory only. Without a Save there is no progress file on the
    // disc.
    void Missed(int chapter, int section, int problem) {
        Answered(store.Book(), chapter, section, problem, false, today);
    }

    // Gives the window actions that only record what was asked for. The lesson is noted before
    // onOpen runs, and onOpen stands in for what the student does while the lesson is open.
    std::unique_ptr<Progress> Window() {
        ProgressWindowActions actions;
        actions.openLesson = [this](QWidget* over, int chapter, int section) {
            opened.push_back({chapter, section});
            over_ = over;
            // Calling an empty std::function throws, and tests that do not care about the lesson
            // leave it unset.
            if (onOpen)
                onOpen();
        };
        actions.review = [this](QWidget*) { ++reviews; };
        return std::make_unique<Progress>(nullptr, state, store, actions);
    }

    // Takes the four text columns. The fifth, column 4, holds the chapter's bar and is checked
    // through its data roles.
    static QStringList Texts(QTreeWidgetItem* item) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << item->text(column);
        return texts;
    }

    Date today = Day(0);
    // Declared after today, so the day is set before the store that reads it is built.
    ProgressStore store;
    std::vector<std::pair<int, int>> opened;
    std::function<void()> onOpen;
    QWidget* over_ = nullptr;
    int reviews = 0;
};

} // namespace

TEST(ProgressWindow, ShowsEachChapterAndLessonWithItsFigures) {
    ProgressCourse course;
    course.WriteSave(1, 1, {"A", "C", "C"}); // 1 right, 2 wrong, 3 right
    // The first try decides: problem 3 is now saved right but still counts as missed, which leaves
    // 1 right of 3 answered. It is also the lesson's one due problem, as problem 2 was only saved
    // wrong and has no entry in the book.
    course.Missed(1, 1, 3);                  // missed first, then saved right
    course.Missed(2, 1, 1);
    auto window = course.Window();
    EXPECT_EQ(window->windowTitle(), "My Progress");
    QTreeWidget* tree = window->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 11);

    QTreeWidgetItem* nouns = tree->topLevelItem(0);
    EXPECT_EQ(ProgressCourse::Texts(nouns), (QStringList{"1  Nouns", "3 of 6", "1", "1"}));
    ASSERT_EQ(nouns->childCount(), 2);
    EXPECT_EQ(ProgressCourse::Texts(nouns->child(0)),
              (QStringList{"Common Nouns", "3 of 4", "1", "1"}));
    EXPECT_EQ(ProgressCourse::Texts(nouns->child(1)),
              (QStringList{"Plural Nouns", "0 of 2", "0", "0"}));
    EXPECT_EQ(nouns->child(0)->data(0, Qt::AccessibleDescriptionRole).toString(),
              "3 of 4 answered, 1 right on the first try, 1 due for review today");
    // Both shares are of all 6 problems, not of the answered ones: 3 of 6 is 50%, and 1 of 6 is
    // 16.7%, cut to 16. The roles below keep the unrounded shares for the bar.
    EXPECT_EQ(nouns->data(4, Qt::AccessibleTextRole).toString(), "50% done, 16% right");
    EXPECT_DOUBLE_EQ(nouns->data(4, ShareDoneRole).toDouble(), 0.5);
    EXPECT_NEAR(nouns->data(4, ShareRightRole).toDouble(), 1.0 / 6, 1e-9);
    EXPECT_EQ(ProgressCourse::Texts(tree->topLevelItem(1)),
              (QStringList{"2  Pronouns", "1 of 3", "0", "1"}));
    EXPECT_EQ(ProgressCourse::Texts(tree->topLevelItem(2)),
              (QStringList{"3  Verbs", "0 of 0", "0", "0"}));
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 0);

    // One due problem from each of the two chapters.
    EXPECT_EQ(window->DueLabel()->text(), "2 problems wait for review today.");
    EXPECT_TRUE(window->ReviewButton()->isEnabled());
    window->ReviewButton()->click();
    EXPECT_EQ(course.reviews, 1);
    // Reading the figures changed no file.
    EXPECT_FALSE(std::filesystem::exists(course.Data() / "PROGRT2.DAT"));
}

TEST(ProgressWindow, EnterOnALessonOpensItAndShowsWhatItChanged) {
    ProgressCourse course;
    auto window = course.Window();
    window->show();
    QTreeWidget* tree = window->Tree();
    QTreeWidgetItem* plural = tree->topLevelItem(0)->child(1);
    tree->setCurrentItem(plural);
    // Runs inside the key press below, before keyClick returns, so the save file is there when the
    // window reads its figures again.
    course.onOpen = [&] { course.WriteSave(1, 2, {"A"}); };
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(course.opened, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(course.over_, window.get());
    // The figures are read again, and the student stays on the row.
    QTreeWidgetItem* current = tree->currentItem();
    // The row is asked of the tree again instead of using plural, since reading the figures anew
    // may have replaced the items.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(ProgressCourse::Texts(current), (QStringList{"Plural Nouns", "1 of 2", "1", "0"}));

    // Enter on a chapter folds and unfolds it; it opens nothing.
    QTreeWidgetItem* nouns = tree->topLevelItem(0);
    tree->setCurrentItem(nouns);
    QTest::keyClick(tree, Qt::Key_Return);
    // Chapters start unfolded, so the first Enter folds and the second unfolds.
    EXPECT_FALSE(nouns->isExpanded());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(nouns->isExpanded());
    EXPECT_EQ(course.opened.size(), 1u);
}

TEST(ProgressWindow, NothingDueLeavesTheReviewButtonOffAndEscapeCloses) {
    ProgressCourse course;
    course.Missed(1, 1, 2);
    course.today = Day(0);
    // A right answer in review moves the problem from box 1 to box 2, and its next day from today
    // to tomorrow.
    AnswerInReview(course.store.Book(), {1, 1, 2}, true, Day(0)); // due tomorrow
    auto window = course.Window();
    window->show();
    EXPECT_EQ(window->DueLabel()->text(), "No problem waits for review today.");
    EXPECT_FALSE(window->ReviewButton()->isEnabled());
    course.today = Day(1);
    // Changing the day does not touch an open window; its label and button follow only on Refresh.
    window->Refresh();
    EXPECT_EQ(window->DueLabel()->text(), "1 problem waits for review today.");
    EXPECT_TRUE(window->ReviewButton()->isEnabled());
    // Sent to the tree, not the window, so the tree must let Escape through for the window to
    // close.
    QTest::keyClick(window->Tree(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(ProgressWindow, EveryRowIsReadThroughTheAccessibleTree) {
    ProgressCourse course;
    course.WriteSave(1, 1, {"A"});
    auto window = course.Window();
    window->show();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window->Tree());
    ASSERT_NE(tree, nullptr);
    // As sets, these fold repeated texts such as equal counts into one, so a count of 1 below
    // means present, not unique.
    std::set<QString> names, descriptions;
    // A std::function, because a lambda held in auto could not name itself to go down into the
    // children.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // An interface may give no child for an index, and then there is nothing to read or
            // walk.
            if (!child)
                continue;
            names.insert(child->text(QAccessible::Name));
            descriptions.insert(child->text(QAccessible::Description));
            walk(child);
        }
    };
    walk(tree);
    // Takes in a chapter, its lessons, a single figure cell, the last chapter and the bar's text.
    // One right answer among the chapter's six problems gives 16% for both shares.
    for (const char* name : {"1  Nouns", "Common Nouns", "Plural Nouns", "1 of 4", "11  Mechanics",
                             "16% done, 16% right"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(descriptions.count("1 of 4 answered, 1 right on the first try, 0 due for review "
                                 "today"),
              1u);
}

TEST(ProgressWindow, ChapterBarsKeepTheirColoursAndEdgesWholeAtEveryScale) {
    ProgressCourse course;
    course.WriteSave(1, 1, {"A", "B", "D"});
    auto window = course.Window();
    QTreeWidget* tree = window->Tree();
    QModelIndex bar = tree->model()->index(0, 4);
    auto* delegate = tree->itemDelegateForColumn(4);
    // The frame's grey, white, the light grey of the empty track, navy for done and green for
    // right. The magenta that fills the image is not among them, so a spot left unpainted fails as
    // well as a blended one.
    const std::set<QRgb> palette = {QColor(128, 128, 128).rgb(), QColor(Qt::white).rgb(),
                                    QColor(192, 192, 192).rgb(), QColor(0, 0, 128).rgb(),
                                    QColor(0, 128, 0).rgb()};
    // At 1.5 logical edges can fall between device pixels, which is where blending would show.
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSize logical(120, 20);
        QImage image(logical * ratio, QImage::Format_RGB32);
        // Lets the delegate paint in logical units, 120 by 20, while the pixels below are read in
        // device units, 180 by 30 at 1.5.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(QPoint(0, 0), logical);
            option.state = QStyle::State_Enabled;
            delegate->paint(&painter, option, bar);
        }
        // Inside the bar's box only the palette's colours, no blend of two; the frame is as
        // wide on the left as at the top.
        int line = std::max(1, static_cast<int>(std::lround(ratio)));
        // The box starts 4 across and 3 down in logical units: at 1.5 that is pixel 6 and pixel 5,
        // with 4.5 rounded up, and the frame is 2 pixels wide.
        int left = static_cast<int>(std::lround(4 * ratio)),
            top = static_cast<int>(std::lround(3 * ratio));
        for (int y = top; y < static_cast<int>(std::lround(17 * ratio)); ++y)
            for (int x = left; x < static_cast<int>(std::lround(116 * ratio)); ++x)
                ASSERT_EQ(palette.count(image.pixel(x, y)), 1u) << x << "," << y;
        // Both edges are probed some lines away from the corner, where the other edge cannot
        // supply the grey.
        for (int i = 0; i < line; ++i) {
            EXPECT_EQ(image.pixel(left + i, top + 5 * line), QColor(128, 128, 128).rgb());
            EXPECT_EQ(image.pixel(left + 10 * line, top + i), QColor(128, 128, 128).rgb());
        }
        // One pixel further in the frame must have ended, so it is no wider than line.
        EXPECT_NE(image.pixel(left + line, top + 5 * line), QColor(128, 128, 128).rgb());
        // Three of the chapter's six problems answered, one right: done reaches half the track,
        // right a sixth.
        int inner = static_cast<int>(std::lround(112 * ratio)) - 2 * line;
        int y = top + 5 * line;
        // At 1x the track is 110 pixels: right ends near 18 and done at 55. The probes at 11, 44
        // and 66 fall clearly inside the green, the navy and the empty part, away from the
        // rounding at the borders.
        EXPECT_EQ(image.pixel(left + line + inner / 10, y), QColor(0, 128, 0).rgb());
        EXPECT_EQ(image.pixel(left + line + inner * 4 / 10, y), QColor(0, 0, 128).rgb());
        EXPECT_EQ(image.pixel(left + line + inner * 6 / 10, y), QColor(192, 192, 192).rgb());
    }
}
