#pragma once
// The text printed into a picture area since it was last cleared, as a screen reader reads it:
// the lines from the top down, each from left to right and without its trailing blanks, and
// where each character stands in the area.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace platform {

class PrintedText {
  public:
    void Clear();
    // Text printed with its top-left corner at `at` (pixels of the area) on the line whose
    // vertical print position is lineY; endLine ends that line after it.
    void Add(double lineY, QPointF at, const QString& text, const QFont& font, bool endLine);

    // The lines in reading order joined by line feeds, without empty lines at either end.
    const QString& Text() const;
    // The box of the character at offset in pixels of the area; empty for a line feed or an
    // offset outside the text.
    QRectF CharacterRect(int offset) const;
    // The offset of the character under the point, or -1.
    int OffsetAt(QPointF point) const;
    // The font of the character at offset, and the offsets [start, end) printed in it; the
    // default font and an empty span outside the printed characters.
    QFont FontAt(int offset, int& start, int& end) const;

  private:
    struct Run {
        QPointF at;
        QString text;
        QFont font;
    };
    struct Line {
        double y;
        std::vector<Run> runs;
    };
    // The characters of one run that stand in the text, from offset on.
    struct Piece {
        int offset;
        int length;
        const Run* run;
    };

    void LayOut() const;
    const Piece* PieceAt(int offset) const;

    std::vector<Line> lines_;
    bool lineOpen_ = false;
    mutable bool laidOut_ = true;
    mutable QString text_;
    mutable std::vector<Piece> pieces_;
};

} // namespace platform
