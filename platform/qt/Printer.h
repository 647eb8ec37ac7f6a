#pragma once
// The default printer through Qt's printing (CUPS on Linux), or a PDF file: the one named by
// TOLMERA_PRINT_TO, or, when no printer is installed, a dated file in a given directory.

#include "platform/Printer.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

namespace platform {

struct PrintTarget {
    std::string printerName;   // empty: a PDF file
    std::string pdfFile;       // host path of the PDF file
    bool fallbackFile = false; // a dated file chosen because no printer is installed
};

// Where a job goes: TOLMERA_PRINT_TO, else the default printer, else a new dated PDF file in
// fallbackDirectory (a DOS path; the home directory when it is empty or cannot be reached).
PrintTarget ChoosePrintTarget(const std::string& fallbackDirectory,
                              const QDateTime& now = QDateTime::currentDateTime());

class QtPrinter : public Printer {
  public:
    explicit QtPrinter(PrintTarget target);
    ~QtPrinter() override;

    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override;
    void Print(const std::string& text, bool endLine) override;
    void EndDoc() override;

    const PrintTarget& Target() const { return target_; }

  private:
    QPainter& Painter(); // begins the job on first use
    std::string CannotStartText() const;

    PrintTarget target_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    double pageHeight_ = 0;
};

} // namespace platform
