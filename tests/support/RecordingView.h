#pragma once
// A text surface and panel view that keep every call in order, with a simple position model
// (each printed byte moves one unit right, each ended line ten units down), so tests can read
// back what a panel printed where and in which face.

#include "panels/PanelDrawing.h"
#include "platform/Picture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace paneltest {

struct TextCall {
    enum Kind { Font, X, Y, Print } kind;
    std::string text;     // Print: the text; Font: the face
    double x = 0, y = 0;  // Print: where it was printed; X, Y: the value set
    bool endLine = false; // Print
    bool bold = false, italic = false, underline = false; // Font
    double points = 0;                                    // Font
};

class RecordingText : public platform::TextSurface {
  public:
    std::vector<TextCall> calls;
    // When set, Print throws once this many prints have been made.
    int failAfterPrints = -1;

    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override {
        TextCall c{TextCall::Font, face};
        c.points = points;
        c.bold = bold;
        c.italic = italic;
        c.underline = underline;
        calls.push_back(c);
    }
    void SetCurrentX(double x) override {
        x_ = x;
        calls.push_back({TextCall::X, "", x, 0});
    }
    void SetCurrentY(double y) override {
        y_ = y;
        calls.push_back({TextCall::Y, "", 0, y});
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const std::string& text, bool endLine) override {
        if (failAfterPrints >= 0 && Prints().size() >= static_cast<size_t>(failAfterPrints))
            throw std::runtime_error("Out of memory");
        calls.push_back({TextCall::Print, text, x_, y_, endLine});
        if (endLine) {
            x_ = 0;
            y_ += 10;
        } else {
            x_ += static_cast<double>(text.size());
        }
    }

    std::vector<TextCall> Prints() const {
        std::vector<TextCall> out;
        for (const TextCall& c : calls)
            if (c.kind == TextCall::Print)
                out.push_back(c);
        return out;
    }
    // The text of each ended line, put together from its prints.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::string current;
        for (const TextCall& c : Prints()) {
            current += c.text;
            if (c.endLine) {
                out.push_back(current);
                current.clear();
            }
        }
        return out;
    }
    void Clear() {
        calls.clear();
        x_ = y_ = 0;
    }

  private:
    double x_ = 0, y_ = 0;
};

struct GraphCall {
    enum Kind { Cls, Line, PSet, Style, AutoRedraw } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
};

class RecordingGraph : public platform::Picture {
  public:
    std::vector<GraphCall> calls;
    void Cls() override { calls.push_back({GraphCall::Cls}); }
    void Line(double x1, double y1, double x2, double y2, int colour) override {
        calls.push_back({GraphCall::Line, x1, y1, x2, y2, colour});
    }
    void PSet(double x, double y, int colour) override {
        calls.push_back({GraphCall::PSet, x, y, x, y, colour});
    }
    void SetDrawStyle(platform::DrawStyle) override { calls.push_back({GraphCall::Style}); }
    void SetAutoRedraw(bool) override { calls.push_back({GraphCall::AutoRedraw}); }
    int Count(GraphCall::Kind kind, int colour) const {
        int n = 0;
        for (const GraphCall& c : calls)
            n += c.kind == kind && c.colour == colour;
        return n;
    }
};

// The panel's view: every clear, graph show and hide is logged in order with the text calls.
class RecordingView : public tolmera::PanelView {
  public:
    RecordingText text;
    RecordingGraph graph;
    // "clear", "graph shown", "graph hidden", "described " and the graph's description
    std::vector<std::string> events;

    platform::TextSurface& Text() override { return text; }
    void ClearText() override {
        text.Clear();
        events.push_back("clear");
    }
    platform::Picture& Graph() override { return graph; }
    void ShowGraph(bool shown) override {
        events.push_back(shown ? "graph shown" : "graph hidden");
    }
    void DescribeGraph(const std::string& description) override {
        events.push_back("described " + description);
    }
};

} // namespace paneltest
