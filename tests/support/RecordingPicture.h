#pragma once
// A picture that keeps every drawing call in order, so tests can read back what was drawn.

#include "platform/Picture.h"

#include <vector>

namespace graphtest {

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;
};

struct Call {
    enum Kind { Cls, Line, PSet, Style, AutoRedraw } kind;
    Segment segment{};           // Line; PSet uses x1, y1
    int colour = 0;              // Line, PSet
    platform::DrawStyle style{}; // Style
    bool on = false;             // AutoRedraw
};

class RecordingPicture : public platform::Picture {
  public:
    std::vector<Call> calls;

    void Cls() override { calls.push_back({Call::Cls}); }
    void Line(double x1, double y1, double x2, double y2, int colour) override {
        calls.push_back({Call::Line, {x1, y1, x2, y2}, colour});
    }
    void PSet(double x, double y, int colour) override {
        calls.push_back({Call::PSet, {x, y, x, y}, colour});
    }
    void SetDrawStyle(platform::DrawStyle style) override {
        calls.push_back({Call::Style, {}, 0, style});
    }
    void SetAutoRedraw(bool on) override { calls.push_back({Call::AutoRedraw, {}, 0, {}, on}); }

    std::vector<Segment> Lines() const {
        std::vector<Segment> out;
        for (const Call& c : calls)
            if (c.kind == Call::Line)
                out.push_back(c.segment);
        return out;
    }
    std::vector<Point> Points() const {
        std::vector<Point> out;
        for (const Call& c : calls)
            if (c.kind == Call::PSet)
                out.push_back({c.segment.x1, c.segment.y1});
        return out;
    }
};

} // namespace graphtest
