// The text a picture area keeps of what was printed into it: what a screen reader reads.
#include "platform/qt/PictureImage.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// An area of 15-twip units (one pixel each at 96 DPI) in "LF".
struct Area {
    platform::PictureImage image{QSize(400, 150)};
    Area() { image.SetFont("LF", 12, false, false, false); }
    void PrintAt(double x, double y, const std::string& text, bool endLine = true) {
        image.SetCurrentX(x);
        image.SetCurrentY(y);
        image.Print(text, endLine);
    }
    QString Text() const { return image.Printed().Text(); }
};

TEST(PrintedText, ReadsLinesTopDownLeftToRightWithoutTrailingBlanksOrEmptyEnds) {
    Area area;
    area.image.Print("", true); // an empty line above the text
    area.PrintAt(10, 60, "third line   ");
    area.PrintAt(10, 20, "first line");
    area.PrintAt(200, 40, "right half");
    area.PrintAt(10, 40, "left half ");
    area.PrintAt(10, 50, "");    // an empty line inside the text
    area.PrintAt(10, 100, "  "); // blanks below the text
    EXPECT_EQ(area.Text(), "first line\nleft half\nright half\n\nthird line");
}

TEST(PrintedText, PrintingOnTheLineJoinsItsPiecesAndClsForgetsThem) {
    Area area;
    area.image.SetCurrentY(10);
    for (char c : std::string("one word"))
        area.image.Print(std::string(1, c), false);
    area.image.Print("", true);
    area.image.Print("next", true);
    EXPECT_EQ(area.Text(), "one word\nnext");
    // Windows-1252 bytes are read as the characters they show.
    area.image.Print("caf\xe9 \x93quoted\x94", true);
    EXPECT_EQ(area.Text(), QString::fromUtf8("one word\nnext\ncafé “quoted”"));

    area.image.Cls();
    EXPECT_EQ(area.Text(), "");
    area.image.Print("after", true);
    EXPECT_EQ(area.Text(), "after");
}

TEST(PrintedText, KnowsWhereEachCharacterStandsAndItsFace) {
    Area area;
    area.image.SetCurrentY(30);
    area.image.SetCurrentX(10);
    area.image.Print("plain ", false);
    area.image.SetFont("LF", 12, false, true, true);
    area.image.Print("styled", false);
    area.image.Print("", true);
    const platform::PrintedText& printed = area.image.Printed();
    ASSERT_EQ(printed.Text(), "plain styled");

    QRectF p = printed.CharacterRect(0), s = printed.CharacterRect(6),
           d = printed.CharacterRect(11);
    EXPECT_NEAR(p.left(), 10, 0.01);
    EXPECT_NEAR(p.top(), 30, 0.01);
    EXPECT_GT(s.left(), p.right());
    EXPECT_GT(d.left(), s.right());
    EXPECT_NEAR(s.top(), p.top(), 0.01);
    EXPECT_TRUE(printed.CharacterRect(12).isEmpty());
    EXPECT_EQ(printed.OffsetAt(s.center()), 6);
    EXPECT_EQ(printed.OffsetAt(QPointF(5, 5)), -1);

    int start = 0, end = 0;
    EXPECT_FALSE(printed.FontAt(2, start, end).italic());
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    QFont styled = printed.FontAt(8, start, end);
    EXPECT_TRUE(styled.italic());
    EXPECT_TRUE(styled.underline());
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 12);
}

} // namespace
