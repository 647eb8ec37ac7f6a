/*
 * Draws a class report as an A4 PDF in memory and then writes it to the file in one go. A Pages
 * object holds the painter and y, the height on the page where the next line starts; the drawing
 * functions read y and move it down, and a new page sets it back to the top margin. The summary
 * goes on the page the writer begins with and may run on to more, its chapters in two columns.
 * Each student then starts a new page. The painter must be ended before the bytes are used.
 */
#include "ReportPdf.h"

#include "CourseFiles.h"
#include "progress/LessonFigures.h"
#include "progress/ProgressDate.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace fs = std::filesystem;

namespace lessontool {
namespace {

// Units are points: the writer's resolution is 72 dots an inch.
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 40;
constexpr double kColumnGap = 20;
constexpr double kChapterTitle = 20;
// Room for one DrawLesson block: the title at the top, the bar from 11 to 18 points down and the
// missed problems from 20.
constexpr double kLessonHeight = 30;
constexpr double kRowHeight = 14;

const QColor kAnswered(70, 110, 200);
const QColor kRight(40, 150, 70);
const QColor kTrack(225, 225, 225);
const QColor kQuiet(100, 100, 100);
const QColor kUnreadable(190, 30, 30);

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFont Face(double points, bool bold = false) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures, so that text taken from the PDF is searched as it reads.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Percent(int part, int whole) {
    return QString::number(tolmera::SharePercent(part, whole)) + "%";
}

// The painter is active on the writer from construction to Finish, so the writer must outlive this
// object. Whoever draws through Painter() directly has to move y as well.
class Pages {
  public:
    explicit Pages(QPdfWriter& writer) : writer_(writer), painter_(&writer) {}
    bool Ok() const { return painter_.isActive(); }
    bool Finish() { return painter_.end(); }
    QPainter& Painter() { return painter_; }

    // The painter carries on across the break; y has to be set back by hand.
    void NewPage() {
        writer_.newPage();
        y = kMargin;
    }

    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black,
              double x = kMargin, double width = kPageWidth - 2 * kMargin) {
        painter_.setFont(font);
        painter_.setPen(colour);
        QFontMetricsF metrics(font);
        // drawText places the baseline, so the ascent is added to y, which is the top of the line.
        painter_.drawText(QPointF(x, y + metrics.ascent()),
                          metrics.elidedText(text, Qt::ElideRight, width));
        y += metrics.height() + 2;
    }

    double y = kMargin;

  private:
    QPdfWriter& writer_;
    QPainter painter_;
};

// One lesson in a chapter's chart: its title, a bar of the share answered with the share right
// on the first try over it, and the problems missed most often.
void DrawLesson(QPainter& painter, const LessonSummary& lesson, int students, double x, double y,
                double width) {
    painter.setFont(Face(7.5));
    painter.setPen(Qt::black);
    QFontMetricsF metrics(painter.font());
    QString title =
        QString("%1.%2  %3").arg(lesson.chapter).arg(lesson.section).arg(Text(lesson.lesson));
    // Shares are of the whole class: 10 problems and 25 students make 250 possible answers, so 150
    // answered fill 60% of the bar.
    int possible = lesson.problems * students;
    QString figures = QString("answered %1, right %2")
                          .arg(Percent(lesson.answered, possible))
                          .arg(Percent(lesson.right, possible));
    // The figures are measured first; the title is cut to what they leave, less a gap of 6.
    double figuresWidth = metrics.horizontalAdvance(figures);
    painter.drawText(QPointF(x, y + metrics.ascent()),
                     metrics.elidedText(title, Qt::ElideRight, width - figuresWidth - 6));
    painter.drawText(QPointF(x + width - figuresWidth, y + metrics.ascent()), figures);

    QRectF bar(x, y + 11, width, 7);
    painter.fillRect(bar, kTrack);
    // With no student or no problem there is nothing to divide by, and only the grey track shows.
    // Right is painted last, over answered: on a bar of 247.5 points, 150 and 100 out of 250 cover
    // 148.5 and 99.
    if (possible > 0) {
        painter.fillRect(QRectF(bar.x(), bar.y(), width * lesson.answered / possible, 7),
                         kAnswered);
        painter.fillRect(QRectF(bar.x(), bar.y(), width * lesson.right / possible, 7), kRight);
    }

    QString missed = "most often missed: ";
    if (lesson.mostMissed.empty())
        missed += "none";
    // Only the first entry is spelt out: "problem 4 (3 students), 7 (2)".
    for (size_t i = 0; i < lesson.mostMissed.size(); ++i) {
        auto [problem, students] = lesson.mostMissed[i];
        missed += i ? QString(", %1 (%2)").arg(problem).arg(students)
                    : QString("problem %1 (%2 student%3)")
                          .arg(problem)
                          .arg(students)
                          .arg(students == 1 ? "" : "s");
    }
    painter.setFont(Face(6.5));
    painter.setPen(kQuiet);
    QFontMetricsF small(painter.font());
    painter.drawText(QPointF(x, y + 20 + small.ascent()),
                     small.elidedText(missed, Qt::ElideRight, width));
}

void DrawSummary(Pages& pages, const ClassReport& report) {
    QPainter& painter = pages.Painter();
    pages.Line("Tolmera 2: class report", Face(16, true));
    pages.Line(QString("%1 students, %2")
                   .arg(report.students.size())
                   .arg(Text(tolmera::FormatDate(tolmera::SystemToday()))),
               Face(9), kQuiet);
    // The legend.
    double x = kMargin;
    painter.setFont(Face(7.5));
    for (const auto& [colour, label] :
         {std::pair{kAnswered, QString("answered")},
          std::pair{kRight, QString("right on the first try (share of the lesson's problems "
                                    "over all students)")}}) {
        painter.fillRect(QRectF(x, pages.y + 2, 8, 7), colour);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 11, pages.y + 9), label);
        x += 14 + QFontMetricsF(painter.font()).horizontalAdvance(label) + 10;
    }
    pages.y += 22;

    const double columnWidth = (kPageWidth - 2 * kMargin - kColumnGap) / 2;
    const double top = pages.y;
    // The depth reached in each column of the current page; pages.y stays at their common top.
    double columnY[2] = {top, top};
    int students = static_cast<int>(report.students.size());
    for (const ChapterSummary& chapter : report.chapters) {
        double height = kChapterTitle + kLessonHeight * static_cast<double>(chapter.lessons.size());
        // The chapter goes whole into the shorter column, the left one on a tie. If it does not
        // fit there it cannot fit in the other, so both columns start afresh on a new page. With 6
        // lessons it takes 20 + 6 * 30 = 200 points, so it must start at 602 or higher up, the
        // limit being 842 - 40 = 802.
        int column = columnY[0] <= columnY[1] ? 0 : 1;
        if (columnY[column] + height > kPageHeight - kMargin &&
            columnY[column] > pages.y) { // a chapter taller than a page still gets one
            pages.NewPage();
            columnY[0] = columnY[1] = pages.y;
            column = 0;
        }
        double cx = kMargin + column * (columnWidth + kColumnGap), cy = columnY[column];
        painter.setFont(Face(10, true));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(cx, cy + 11),
                         QString("%1  %2").arg(chapter.chapter).arg(Text(chapter.name)));
        cy += kChapterTitle;
        if (chapter.lessons.empty()) {
            painter.setFont(Face(7.5));
            painter.setPen(kQuiet);
            painter.drawText(QPointF(cx, cy + 8), "no lessons: the catalogue was not read");
            cy += kLessonHeight;
        }
        for (const LessonSummary& lesson : chapter.lessons) {
            DrawLesson(painter, lesson, students, cx, cy, columnWidth);
            cy += kLessonHeight;
        }
        columnY[column] = cy + 4;
    }
}

void DrawStudent(Pages& pages, const StudentReport& student) {
    QPainter& painter = pages.Painter();
    pages.NewPage();
    pages.Line(Text(student.name), Face(14, true));
    pages.Line(Text(student.dir.string()), Face(7.5), kQuiet);
    pages.y += 6;
    const double columns[] = {kMargin, kMargin + 230, kMargin + 290, kMargin + 335, kMargin + 380};
    const char* headings[] = {"Lesson", "Answered", "Right", "Percent", "Missed"};
    // Drawn again on each continued page. The rule lies 3 points above the first row, as y has
    // already moved on.
    auto heading = [&] {
        painter.setFont(Face(8, true));
        painter.setPen(Qt::black);
        for (int i = 0; i < 5; ++i)
            painter.drawText(QPointF(columns[i], pages.y + 9), headings[i]);
        pages.y += kRowHeight;
        painter.drawLine(QPointF(kMargin, pages.y - 3), QPointF(kPageWidth - kMargin, pages.y - 3));
    };
    heading();
    QFont plain = Face(8);
    QFontMetricsF metrics(plain);
    for (const ReportRow& row : student.rows) {
        // A row is kept whole: it moves to a new page when its 14 points would pass 802.
        if (pages.y + kRowHeight > kPageHeight - kMargin) {
            pages.NewPage();
            pages.Line(Text(student.name) + " (continued)", Face(10, true));
            heading();
        }
        // Set again for each row, since the heading leaves a bold face and an unreadable row
        // leaves a red pen.
        painter.setFont(plain);
        painter.setPen(Qt::black);
        double baseline = pages.y + metrics.ascent();
        // Chapter 0 marks a row for files of no lesson.
        QString lesson =
            row.chapter
                ? QString("%1.%2  %3").arg(row.chapter).arg(row.section).arg(Text(row.lesson))
                : QString("other files");
        painter.drawText(QPointF(columns[0], baseline),
                         metrics.elidedText(lesson, Qt::ElideRight, columns[1] - columns[0] - 8));
        if (!row.unreadable.empty()) {
            painter.setPen(kUnreadable);
            painter.drawText(QPointF(columns[1], baseline),
                             metrics.elidedText("unreadable: " + Text(row.unreadable),
                                                Qt::ElideRight, kPageWidth - kMargin - columns[1]));
        } else {
            const tolmera::LessonFigures& f = row.figures;
            QString missed;
            for (int n : f.missed)
                missed += (missed.isEmpty() ? "" : " ") + QString::number(n);
            QString cells[] = {QString("%1 of %2").arg(f.answered).arg(f.total),
                               QString::number(f.right), QString("%1%").arg(f.percent), missed};
            // Each cell is cut 4 points short of the next column, the last one short of the right
            // margin: Answered has 330 - 270 - 4 = 56 points, Missed 555 - 420 - 4 = 131.
            for (int i = 0; i < 4; ++i)
                painter.drawText(
                    QPointF(columns[i + 1], baseline),
                    metrics.elidedText(cells[i], Qt::ElideRight,
                                       (i < 3 ? columns[i + 2] : kPageWidth - kMargin) -
                                           columns[i + 1] - 4));
        }
        pages.y += kRowHeight;
    }
}

} // namespace

bool WriteReportPdf(const ClassReport& report, const fs::path& file, std::string& failure) {
    // Drawn in memory, then written as every file of the tool is.
    QByteArray bytes;
    bool drawn = false;
    {
        // The inner scope does away with the painter, the writer and the buffer, in that order,
        // before bytes is read below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The writer adds no margins of its own: positions count from the edge of the sheet, and
        // kMargin is kept by the drawing.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        writer.setTitle("Tolmera 2: class report");
        writer.setCreator("tolmera2-lesson report");
        Pages pages(writer);
        if (pages.Ok()) {
            DrawSummary(pages, report);
            for (const StudentReport& student : report.students)
                DrawStudent(pages, student);
            drawn = pages.Finish();
        }
    }
    // When the drawing failed the write is not tried, so a file already there is left alone.
    if (!drawn || !WriteFileBytes(file, bytes.toStdString())) {
        failure = "cannot be written";
        return false;
    }
    return true;
}

} // namespace lessontool
