/*
 * Draws a page for each problem: heading, instructions, then the views from top to bottom, each
 * framed under its caption. The painter is opened by the first AddProblem, and firstPage_ stays
 * true until that has worked; later calls start a new page instead. Finish comes last, since it
 * closes the painter and tells whether the document was completed.
 */
#include "ContactSheet.h"

#include "platform/Ansi.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Palette.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cstdio>
#include <set>

namespace lessontool {
namespace {

// At 96 dots an inch a view's pixel is a unit of the page, so views print at their screen size
// unless the page is too short for them all.
constexpr int SheetResolution = 96;
// Vertical space in page units, used below the instructions and above and below each caption.
constexpr double Gap = 6;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// "5–9, 11": the lines in runs.
std::string LineRuns(const std::set<int>& lines) {
    std::string runs;
    for (auto it = lines.begin(); it != lines.end();) {
        int first = *it, last = first;
        while (++it != lines.end() && *it == last + 1)
            last = *it;
        if (!runs.empty())
            runs += ", ";
        runs += std::to_string(first);
        if (last != first)
            runs += (last == first + 1 ? ", " : "\u2013") + std::to_string(last);
    }
    return runs;
}

} // namespace

// Padding to two digits makes the names sort in problem order up to 99. The buffer has room for
// the longest int with its sign, the "p", the dash and the closing zero.
std::string ViewFileName(int problem, const LessonView& view) {
    char number[16];
    std::snprintf(number, sizeof number, "p%02d-", problem);
    return number + view.name + ".png";
}

// The sheet writes into out without owning it, so out must stay open until the painter has been
// ended.
ContactSheet::ContactSheet(QIODevice& out, const std::string& lessonName, int problems,
                           int lineOffset)
    : writer_(std::make_unique<QPdfWriter>(&out)), lessonName_(lessonName), problems_(problems),
      lineOffset_(lineOffset) {
    writer_->setTitle(FromUtf8(lessonName + ": every view of every problem"));
    writer_->setCreator("tolmera2-lesson render");
    writer_->setResolution(SheetResolution);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

// Covers a sheet dropped without Finish; after Finish has ended the painter there is nothing left
// to do here.
ContactSheet::~ContactSheet() {
    if (painter_.isActive())
        painter_.end();
}

std::string ContactSheet::Caption(const ProblemViews& problem, const LessonView& view) const {
    std::set<int> lines;
    for (const ViewLine& line : view.lines)
        if (line.lessonLine > 0)
            lines.insert(line.lessonLine + lineOffset_);
    std::string caption = ViewFileName(problem.number, view) + "   ";
    if (lines.empty())
        caption += "no lines";
    else
        caption += (lines.size() == 1 ? "line " : "lines ") + LineRuns(lines);
    if (view.graphLine > 0)
        caption += ", graph line " + std::to_string(view.graphLine + lineOffset_);
    return caption;
}

void ContactSheet::AddProblem(const ProblemViews& problem) {
    // Beginning to paint already provides the first page, so newPage is needed only from the
    // second problem on. If begin fails, firstPage_ stays true and the next call tries again.
    if (firstPage_) {
        if (!painter_.begin(writer_.get()))
            return;
        firstPage_ = false;
    } else if (painter_.isActive()) {
        writer_->newPage();
    }
    if (!painter_.isActive())
        return;
    // The views go into the sheet pixel for pixel, not as JPEG.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    const QRectF page(QPointF(0, 0),
                      QSizeF(painter_.device()->width(), painter_.device()->height()));
    const QFont heading = platform::SansSerifFont(12, true);
    const QFont caption = platform::SansSerifFont(8);
    // Heights are measured against the PDF device, not the screen, so that they fit its
    // resolution.
    const double headingHeight = QFontMetricsF(heading, painter_.device()).height();
    const double captionHeight = QFontMetricsF(caption, painter_.device()).height();

    painter_.setPen(Qt::black);
    painter_.setFont(heading);
    const std::string title = lessonName_ + "    problem " + std::to_string(problem.number) +
                              " of " + std::to_string(problems_) + "    key " +
                              (problem.key.empty() ? std::string("(none)") : problem.key);
    // drawText takes the baseline, so the ascent is added to the top edge of the line.
    painter_.drawText(QPointF(0, QFontMetricsF(heading, painter_.device()).ascent()),
                      FromUtf8(title));
    double y = headingHeight;
    painter_.setFont(caption);
    for (const std::string& line : problem.instructions) {
        if (line.empty())
            continue;
        painter_.drawText(QPointF(0, y + QFontMetricsF(caption, painter_.device()).ascent()),
                          FromUtf8("Instructions: " + platform::AnsiToUtf8(line)));
        y += captionHeight;
    }
    y += Gap;

    // Views shrink together when the page cannot hold them at their own size.
    double imagesHeight = 0, widest = 0;
    for (const LessonView& view : problem.views) {
        imagesHeight += view.image.height();
        widest = std::max(widest, static_cast<double>(view.image.width()));
    }
    // The height that cannot shrink: the text so far, and a caption with two gaps for each view.
    // On a page 1000 high with y at 60, four views with captions of 12 need 60 + 4 * 24 = 156.
    // Images 1688 high in all then get the scale 844 / 1688 = 0.5, unless the width demands less.
    // The limit of 1.0 prevents enlarging, and the lower bounds prevent a division by zero when
    // there are no views.
    const double fixed = y + problem.views.size() * (captionHeight + 2 * Gap);
    const double scale = std::min({1.0, (page.height() - fixed) / std::max(1.0, imagesHeight),
                                   page.width() / std::max(1.0, widest)});

    for (const LessonView& view : problem.views) {
        y += Gap;
        painter_.drawText(QPointF(0, y + QFontMetricsF(caption, painter_.device()).ascent()),
                          FromUtf8(Caption(problem, view)));
        y += captionHeight + Gap;
        const QRectF target(0, y, view.image.width() * scale, view.image.height() * scale);
        painter_.drawImage(target, view.image);
        // Only the frame is grey; the pen also colours text, so it goes back to black for the next
        // caption.
        painter_.setPen(platform::DarkGrey);
        painter_.drawRect(target);
        painter_.setPen(Qt::black);
        y += target.height();
    }
}

bool ContactSheet::Finish() {
    // A lesson without problems still gets its (empty) sheet.
    if (firstPage_ && painter_.begin(writer_.get()))
        firstPage_ = false;
    // Without an open painter, after a failed begin or on a second call, the result is false.
    return painter_.isActive() && painter_.end();
}

} // namespace lessontool
