/*
 * Gathers printed runs into lines and turns them on demand into one string, with a list of pieces
 * that leads from an offset in it back to the run printed there. Add and Clear mark the layout as
 * stale, and the reading methods have LayOut rebuild it first. The pieces point at runs inside
 * lines_, so they must not be used after a change to the lines until the layout is rebuilt.
 */
#include "platform/qt/PrintedText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

namespace platform {
namespace {

// The length of the text without its trailing blanks.
int TrimmedLength(const QString& text) {
    int length = static_cast<int>(text.size());
    while (length > 0 && text.at(length - 1).isSpace())
        --length;
    return length;
}

} // namespace

void PrintedText::Clear() {
    lines_.clear();
    lineOpen_ = false;
    laidOut_ = false;
}

void PrintedText::Add(double lineY, QPointF at, const QString& text, const QFont& font,
                      bool endLine) {
    // A line printed on goes on; text printed elsewhere starts a line of its own.
    if (!text.isEmpty() || !lineOpen_) {
        // An open line implies that lines_ is not empty, so back() is valid here. Empty text
        // printed with no line open still adds a blank line.
        if (!lineOpen_ || lines_.back().y != lineY)
            lines_.push_back({lineY, {}});
        if (!text.isEmpty())
            lines_.back().runs.push_back({at, text, font});
    }
    lineOpen_ = !endLine;
    laidOut_ = false;
}

void PrintedText::LayOut() const {
    if (laidOut_)
        return;
    laidOut_ = true;
    text_.clear();
    pieces_.clear();

    // Top to bottom; lines at one height from left to right, else in the order printed.
    std::vector<size_t> order(lines_.size());
    // Sorting indices leaves lines_ in the order printed, which the stable sort falls back on for
    // ties.
    std::iota(order.begin(), order.end(), 0);
    auto start = [this](size_t i) { return lines_[i].runs.empty() ? 0 : lines_[i].runs[0].at.x(); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (lines_[a].y != lines_[b].y)
            return lines_[a].y < lines_[b].y;
        return start(a) < start(b);
    });

    std::vector<int> lengths;
    for (size_t i : order) {
        QString whole;
        for (const Run& run : lines_[i].runs)
            whole += run.text;
        // Measured over the joined runs, since the trailing blanks may span several of them.
        lengths.push_back(TrimmedLength(whole));
    }
    auto filled = [](int length) { return length > 0; };
    auto first = std::find_if(lengths.begin(), lengths.end(), filled);
    auto last = std::find_if(lengths.rbegin(), lengths.rend(), filled);
    // Nothing but blanks was printed, so the text stays empty.
    if (first == lengths.end())
        return;
    size_t from = static_cast<size_t>(first - lengths.begin());
    // One past the last filled line: lengths 0, 5, 0, 3, 0 give from = 1 and to = 4, which drops
    // the outer blank lines and keeps the inner one.
    size_t to = lengths.size() - static_cast<size_t>(last - lengths.rbegin());

    for (size_t k = from; k < to; ++k) {
        if (k > from)
            text_ += QChar('\n');
        // Shares the trimmed length out among the runs: for "ab " followed by a blank run it is 2,
        // so the first run gives two characters and the second gets no piece.
        int remaining = lengths[k];
        for (const Run& run : lines_[order[k]].runs) {
            int length = std::min(remaining, static_cast<int>(run.text.size()));
            if (length <= 0)
                break;
            // The offset is taken before the text is appended, so it marks where this piece
            // begins.
            pieces_.push_back({static_cast<int>(text_.size()), length, &run});
            text_ += run.text.left(length);
            remaining -= length;
        }
    }
}

const QString& PrintedText::Text() const {
    LayOut();
    return text_;
}

const PrintedText::Piece* PrintedText::PieceAt(int offset) const {
    LayOut();
    for (const Piece& piece : pieces_)
        if (offset >= piece.offset && offset < piece.offset + piece.length)
            return &piece;
    // Line breaks belong to no piece, so they end here just like offsets outside the text.
    return nullptr;
}

QRectF PrintedText::CharacterRect(int offset) const {
    const Piece* piece = PieceAt(offset);
    if (!piece)
        return QRectF();
    QFontMetricsF metrics(piece->run->font);
    const QString& text = piece->run->text;
    int index = offset - piece->offset;
    // The width of the text before the character, so the result is in the pixels the run was
    // placed in.
    double x = piece->run->at.x() + metrics.horizontalAdvance(text.left(index));
    return QRectF(x, piece->run->at.y(), metrics.horizontalAdvance(text.at(index)),
                  metrics.height());
}

int PrintedText::OffsetAt(QPointF point) const {
    LayOut();
    for (const Piece& piece : pieces_) {
        QFontMetricsF metrics(piece.run->font);
        const QPointF at = piece.run->at;
        // The bottom edge is left out, so of two lines that touch, the lower one gets the shared
        // edge.
        if (point.y() < at.y() || point.y() >= at.y() + metrics.height())
            continue;
        double x = at.x();
        // Trimmed trailing blanks are not part of the piece, so a point on them finds nothing.
        for (int i = 0; i < piece.length; ++i) {
            double next = x + metrics.horizontalAdvance(piece.run->text.at(i));
            if (point.x() >= x && point.x() < next)
                return piece.offset + i;
            x = next;
        }
    }
    return -1;
}

QFont PrintedText::FontAt(int offset, int& start, int& end) const {
    const Piece* piece = PieceAt(offset);
    if (!piece) {
        // An empty range tells the caller that the returned default font belongs to no text.
        start = end = offset;
        return QFont();
    }
    start = piece->offset;
    end = piece->offset + piece->length;
    return piece->run->font;
}

} // namespace platform
