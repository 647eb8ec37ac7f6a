#pragma once
// Pictures, text areas, panels and a printer that draw nothing: the fuzz targets hand them to
// the code that shows lesson text, so that every byte of a lesson reaches that code too.

#include "panels/PanelDrawing.h"
#include "platform/Picture.h"
#include "platform/Printer.h"

#include <cmath>
#include <string>

namespace fuzzing {

// A drawing coordinate that is not a finite number would be a fault of the code under test.
inline void CheckCoordinate(double v) {
    if (!std::isfinite(v))
        __builtin_trap();
}

class NullPicture : public platform::Picture {
  public:
    void Cls() override {}
    void Line(double x1, double y1, double x2, double y2, int) override {
        CheckCoordinate(x1), CheckCoordinate(y1), CheckCoordinate(x2), CheckCoordinate(y2);
    }
    void PSet(double x, double y, int) override { CheckCoordinate(x), CheckCoordinate(y); }
    void SetDrawStyle(platform::DrawStyle) override {}
    void SetAutoRedraw(bool) override {}
};

// Keeps the print position as a picture box does: a character is one unit wide, a line ten.
class NullText : public platform::TextSurface {
  public:
    void SetFont(const std::string&, double, bool, bool, bool) override {}
    void SetCurrentX(double x) override { CheckCoordinate(x_ = x); }
    void SetCurrentY(double y) override { CheckCoordinate(y_ = y); }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const std::string& text, bool endLine) override {
        if (endLine) {
            x_ = 0;
            y_ += 10;
        } else {
            x_ += static_cast<double>(text.size());
        }
    }

  private:
    double x_ = 0, y_ = 0;
};

class NullPanel : public tolmera::PanelView {
  public:
    platform::TextSurface& Text() override { return text_; }
    void ClearText() override { text_ = NullText(); }
    platform::Picture& Graph() override { return graph_; }
    void ShowGraph(bool) override {}

  private:
    NullText text_;
    NullPicture graph_;
};

class NullPrinter : public platform::Printer {
  public:
    void SetFont(const std::string&, double, bool, bool, bool) override {}
    void Print(const std::string&, bool) override {}
    void EndDoc() override {}
};

} // namespace fuzzing
