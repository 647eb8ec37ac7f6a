#pragma once
// The tutor's views drawn off screen: the picture areas of the problem window and the study
// panels as their windows set them up, printed into by the tutor's own drawing, with a record
// of where each printed line's ink ends and where the line ends below.

#include "panels/PanelDesign.h"
#include "panels/PanelDrawing.h"
#include "platform/qt/PictureImage.h"

#include <QImage>
#include <vector>

namespace lessontool {

// One printed line, in pixels of its area.
struct PrintedLine {
    double start = 0;   // where the line began printing
    double right = 0;   // the right end of its last character that is not a blank
    double bottom = 0;  // the line's lower edge: where the next line would begin
    bool inked = false; // whether anything but blanks was printed
};

// Passes printing to the area and records each line as it ends.
class PrintedLines : public platform::TextSurface {
  public:
    explicit PrintedLines(platform::PictureImage& area) : area_(area) {}

    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override;
    void SetCurrentX(double x) override { area_.SetCurrentX(x); }
    void SetCurrentY(double y) override { area_.SetCurrentY(y); }
    double CurrentX() const override { return area_.CurrentX(); }
    double CurrentY() const override { return area_.CurrentY(); }
    void Print(const std::string& text, bool endLine) override;

    const std::vector<PrintedLine>& Lines() const { return lines_; }
    void Clear();

  private:
    platform::PictureImage& area_;
    std::vector<PrintedLine> lines_;
    PrintedLine current_;
    bool started_ = false;
};

// The problem window's text area.
class ProblemImage {
  public:
    ProblemImage();
    platform::PictureImage& Area() { return area_; }
    PrintedLines& Printed() { return printed_; }

  private:
    platform::PictureImage area_;
    PrintedLines printed_;
};

// A study panel's text area with its graph box laid over it where the window places it.
class PanelImage : public tolmera::PanelView {
  public:
    explicit PanelImage(const tolmera::PanelDesign& design);

    platform::TextSurface& Text() override { return printed_; }
    void ClearText() override;
    platform::Picture& Graph() override { return graph_; }
    void ShowGraph(bool shown) override { graphShown_ = shown; }

    // The text area as the window shows it, with the graph when one is drawn.
    QImage Composite() const;
    const std::vector<PrintedLine>& Lines() const { return printed_.Lines(); }

  private:
    const tolmera::PanelDesign& design_;
    platform::PictureImage text_;
    platform::PictureImage graph_;
    PrintedLines printed_;
    bool graphShown_ = false;
};

} // namespace lessontool
