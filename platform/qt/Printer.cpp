/*
 * Picks where a listing goes and draws it there piece by piece with a QPainter on a QPrinter. The
 * job begins with the first Print or EndDoc: both call Painter(), which creates the printer and
 * opens the painter, and later calls reuse it until EndDoc closes it. x_ and y_ hold the top-left
 * corner of the next piece in device pixels, so successive Print calls continue a line until one
 * of them ends it. A failure to start, to turn a page or to finish is thrown as PrintFailure.
 */
#include "platform/qt/Printer.h"

#include "platform/DosNamespace.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <cstdlib>

namespace platform {
namespace {

QString FallbackFolder(const std::string& dosDirectory) {
    if (!dosDirectory.empty()) {
        ResolvedPath resolved = DosNamespace::Instance().Resolve(dosDirectory);
        if (resolved.error == 0 && std::filesystem::is_directory(resolved.host))
            return QString::fromStdString(resolved.host.string());
    }
    return QDir::homePath();
}

// A name that no earlier job of the same second has taken.
QString DatedFile(const QString& folder, const QDateTime& now) {
    // The first free name wins: the stem with .pdf, then with -2.pdf, then with -3.pdf.
    QString stem = "listing-" + now.toString("yyyy-MM-dd-HHmmss");
    QString file = QDir(folder).filePath(stem + ".pdf");
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(stem + "-" + QString::number(n) + ".pdf");
    return file;
}

} // namespace

PrintTarget ChoosePrintTarget(const std::string& fallbackDirectory, const QDateTime& now) {
    PrintTarget target;
    // A variable set to an empty string counts as unset.
    if (const char* file = std::getenv("TOLMERA_PRINT_TO"); file && *file) {
        target.pdfFile = file;
        return target;
    }
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        target.printerName = printer.printerName().toStdString();
        return target;
    }
    target.pdfFile = DatedFile(FallbackFolder(fallbackDirectory), now).toStdString();
    target.fallbackFile = true;
    return target;
}

QtPrinter::QtPrinter(PrintTarget target) : target_(std::move(target)) {
    font_ = FaceFont(LessonFace, 12);
}

// A job begun but not closed by EndDoc is ended here, while printer_ still exists; the result is
// ignored rather than thrown from a destructor.
QtPrinter::~QtPrinter() {
    if (painter_.isActive())
        painter_.end();
}

QPainter& QtPrinter::Painter() {
    if (painter_.isActive())
        return painter_;
    if (!target_.printerName.empty()) {
        QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(target_.printerName));
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(target_.pdfFile));
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    printer_->setDocName("Problem Listing");
    printer_->setCreator("Tolmera 2");
    if (!painter_.begin(printer_.get()))
        throw PrintFailure(CannotStartText());
    // The painter's origin lies inside the margins, so the bottom limit for y_ is the height of
    // the printable area, not of the paper.
    pageHeight_ = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    x_ = y_ = 0;
    return painter_;
}

std::string QtPrinter::CannotStartText() const {
    if (!target_.printerName.empty())
        return "The printer " + target_.printerName + " cannot take the job.";
    // Qt does not say why the file could not be made; opening it for writing tells.
    QFile file(QString::fromStdString(target_.pdfFile));
    // Append keeps the contents of a file that is already there, which WriteOnly alone would
    // truncate.
    QString reason =
        file.open(QIODevice::WriteOnly | QIODevice::Append) ? "unknown error" : file.errorString();
    return "Cannot write the file " + target_.pdfFile + ": " + reason.toStdString();
}

void QtPrinter::SetFont(const std::string& face, double points, bool bold, bool italic,
                        bool underline) {
    font_ = FaceFont(face, points, bold, italic, underline);
}

void QtPrinter::Print(const std::string& text, bool endLine) {
    QPainter& painter = Painter();
    // Measured at the printer's resolution, not the screen's. Painter() has to run first, since
    // printer_ is null until then.
    QFontMetricsF metrics(font_, printer_.get());
    // Each line starts on a new page when it would run past the bottom of this one.
    if (x_ == 0 && y_ > 0 && y_ + metrics.height() > pageHeight_) {
        // With a page height of 1000 and lines of 60, a line at 940 still fits exactly and one at
        // 960 turns the page. The test on y_ avoids a blank page before a line taller than the
        // page; the test on x_ keeps a begun line together.
        if (!printer_->newPage())
            throw PrintFailure("The printer cannot start a new page.");
        y_ = 0;
    }
    if (!text.empty()) {
        QString line = FromAnsi(text);
        painter.setFont(font_);
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(QPointF(x_, y_ + metrics.ascent()), line);
        x_ += metrics.horizontalAdvance(line);
    }
    if (endLine) {
        x_ = 0;
        y_ += metrics.height();
    }
}

void QtPrinter::EndDoc() {
    // Begins the job if nothing was printed, so that an empty listing is also started and ended.
    Painter();
    if (!painter_.end())
        throw PrintFailure(target_.printerName.empty()
                               ? "Cannot write the file " + target_.pdfFile + "."
                               : "The printer " + target_.printerName + " did not take the job.");
}

} // namespace platform
