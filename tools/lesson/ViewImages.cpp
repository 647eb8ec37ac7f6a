/*
 * Prints text into off-screen pictures while noting how far the ink of each line reaches.
 * PrintedLines stands between the tutor's drawing code and a PictureImage: it measures first, then
 * passes the text on, and closes its record when a line ends. One line may come in several Print
 * calls, so a line not yet ended is missing from Lines().
 */
#include "ViewImages.h"

#include "lesson/ProblemText.h"
#include "lesson/ProblemTextArea.h"
#include "panels/PanelAreas.h"
#include "platform/qt/Geometry.h"

#include <QPainter>

namespace lessontool {

void PrintedLines::SetFont(const std::string& face, double points, bool bold, bool italic,
                           bool underline) {
    area_.SetFont(face, points, bold, italic, underline);
}

void PrintedLines::Print(const std::string& text, bool endLine) {
    const QPointF at = area_.ToPixels(area_.CurrentX(), area_.CurrentY());
    if (!started_) {
        current_ = PrintedLine{at.x(), at.x(), at.y(), false};
        started_ = true;
    }
    // Blanks at the end print nothing that could be cut off.
    const std::size_t end = text.find_last_not_of(' ');
    if (end != std::string::npos) {
        // Measured before printing, while the position is still the start of this piece and the
        // font is the one it will use. For "ab  " end is 1, so only "ab" is measured.
        const double width = area_.TextWidth(text.substr(0, end + 1));
        const double right = area_.ToPixels(area_.CurrentX() + width, area_.CurrentY()).x();
        current_.right = std::max(current_.right, right);
        current_.inked = true;
    }
    area_.Print(text, endLine);
    if (endLine) {
        current_.bottom = area_.ToPixels(area_.CurrentX(), area_.CurrentY()).y();
        lines_.push_back(current_);
        started_ = false;
    }
}

void PrintedLines::Clear() {
    lines_.clear();
    started_ = false;
}

ProblemImage::ProblemImage()
    : area_(platform::TwipsRect(tolmera::ProblemTextBox).size()), printed_(area_) {
    tolmera::SetUpProblemTextArea(area_);
}

// The design is kept by reference and read again in Composite, so it has to outlive this object.
PanelImage::PanelImage(const tolmera::PanelDesign& design)
    : design_(design), text_(platform::TwipsRect(design.text.box).size()),
      graph_(platform::TwipsRect(design.graph).size()), printed_(text_) {
    tolmera::SetUpTextArea(text_, design.text);
    tolmera::SetUpGraphBox(graph_);
}

void PanelImage::ClearText() {
    text_.Cls();
    printed_.Clear();
}

QImage PanelImage::Composite() const {
    // The conversion gives an image of its own, so the graph is painted over the copy and text_
    // keeps only the text.
    QImage shown = text_.Image().convertToFormat(QImage::Format_RGB32);
    if (graphShown_ && design_.graphPlace != tolmera::GraphPlace::None) {
        // The inner scope ends the painter before the image it paints on is returned.
        QPainter painter(&shown);
        painter.drawImage(tolmera::GraphOnTextArea(design_), graph_.Image());
    }
    return shown;
}

} // namespace lessontool
