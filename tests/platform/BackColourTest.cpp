// Back colours: what a window shows, and what its controls are drawn with.
#include "platform/qt/Controls.h"

#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Window {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    QFrame* box = new QFrame(widget.get());
    QPushButton* button = platform::MakeButton(widget.get(), "Button", "OK", 1500, 150, 1200, 330);
};

Window Open(const QColor& back, const QColor& boxBack) {
    Window window;
    window.widget->resize(200, 100);
    window.box->setGeometry(10, 10, 50, 50);
    platform::SetBackColour(window.widget.get(), back);
    platform::SetBackColour(window.box, boxBack);
    return window;
}

TEST(BackColour, ShowsEachWidgetsLatestColourAndKeepsTheControlsOnOnePalette) {
    const QColor grey(192, 192, 192), blue(0, 0, 255), yellow(255, 255, 0);
    Window first = Open(grey, blue);
    platform::SetBackColour(first.widget.get(), yellow);
    QImage image = first.widget->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(2, 2)), yellow);
    EXPECT_EQ(QColor(image.pixel(30, 30)), blue);
    EXPECT_EQ(QColor(image.pixel(190, 90)), yellow);

    // A window opened anew draws its controls with the palette the first one used, so the
    // style finds what it drew then in its pixmap cache instead of adding it again.
    Window second = Open(grey, blue);
    EXPECT_EQ(second.button->palette().cacheKey(), first.button->palette().cacheKey());
    EXPECT_EQ(second.widget->palette().cacheKey(), first.widget->palette().cacheKey());
}

} // namespace
