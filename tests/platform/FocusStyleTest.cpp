// The focus in sight: the control that has it is framed from the moment its window opens, at a
// contrast of at least 3:1 against what is beside it and against its unfocused look, and a list
// without the focus shows its selection otherwise than the list that has it.
#include "platform/qt/FocusStyle.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// WCAG 2.2's relative luminance and contrast ratio.
double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor WindowGrey(224, 224, 224), DialogGrey(192, 192, 192), Yellow(255, 255, 0);

// A control drawn by the style over a back colour, with or without the focus.
template <typename Draw> QImage Drawn(QSize size, const QColor& back, Draw draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The least contrast over the pixels the focus changes: against their unfocused look, and
// against the back colour.
double LeastFocusContrast(const QImage& focused, const QImage& plain, const QColor& back,
                          int& changed) {
    double least = 100;
    changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            QColor f = focused.pixelColor(x, y), p = plain.pixelColor(x, y);
            if (f == p)
                continue;
            ++changed;
            least = std::min({least, Contrast(f, p), Contrast(f, back)});
        }
    return least;
}

TEST(FocusStyle, FramesTheFocusedButtonAtThreeToOneOnEveryBackColour) {
    platform::FocusStyle style;
    QPushButton button("OK");
    for (const QColor& back : {WindowGrey, DialogGrey, Yellow}) {
        auto draw = [&](bool focus) {
            return Drawn(QSize(80, 22), back, [&](QPainter& painter) {
                QStyleOptionButton option;
                option.initFrom(&button);
                option.rect = QRect(0, 0, 80, 22);
                option.text = "OK";
                option.state = QStyle::State_Enabled | QStyle::State_Raised;
                if (focus)
                    option.state |= QStyle::State_HasFocus;
                style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
            });
        };
        int changed = 0;
        double least = LeastFocusContrast(draw(true), draw(false), back, changed);
        // A frame two pixels wide all round, inside the button's 80 x 22 pixels.
        EXPECT_GE(changed, 2 * (76 + 18) * 2 - 16) << back.name().toStdString();
        EXPECT_GE(least, 3.0) << back.name().toStdString();
    }
}

TEST(FocusStyle, FramesTheFocusedScrollBar) {
    platform::FocusStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.resize(17, 200);
    auto draw = [&](bool focus) {
        return Drawn(QSize(17, 200), DialogGrey, [&](QPainter& painter) {
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.rect = QRect(0, 0, 17, 200);
            option.orientation = Qt::Vertical;
            option.minimum = 1;
            option.maximum = 16;
            option.sliderPosition = option.sliderValue = 1;
            option.pageStep = 9;
            option.singleStep = 1;
            option.subControls = QStyle::SC_All;
            option.state = QStyle::State_Enabled;
            if (focus)
                option.state |= QStyle::State_HasFocus;
            style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        });
    };
    int changed = 0;
    EXPECT_GE(LeastFocusContrast(draw(true), draw(false), DialogGrey, changed), 3.0);
    EXPECT_GT(changed, 2 * 200);
}

TEST(FocusStyle, TheListWithTheFocusShowsItsSelectionOtherwise) {
    platform::FocusStyle style; // a widget's style stays its owner's
    QWidget window;
    window.setStyle(&style);
    window.resize(300, 120);
    auto* chapters = new QListWidget(&window);
    auto* sections = new QListWidget(&window);
    for (QListWidget* list : {chapters, sections}) {
        list->setStyle(&style);
        list->addItems({"one", "two"});
        list->setCurrentRow(0);
    }
    chapters->setGeometry(0, 0, 140, 120);
    sections->setGeometry(150, 0, 140, 120);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sections->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sections->hasFocus(); }));
    QImage shot = window.grab().toImage();
    const QRect chapter = chapters->visualItemRect(chapters->item(0));
    const QRect section = sections->visualItemRect(sections->item(0)).translated(150, 0);
    // Well inside each selected entry, clear of its frame and its text.
    QColor unfocused = shot.pixelColor(chapter.right() - 4, chapter.center().y());
    QColor focused = shot.pixelColor(section.right() - 8, section.center().y());
    EXPECT_NE(focused, unfocused);
    EXPECT_GE(Contrast(focused, Qt::white), 3.0) << focused.name().toStdString();
}

} // namespace
