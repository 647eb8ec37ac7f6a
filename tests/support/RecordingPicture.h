/*
 * Drawing made through the platform::Picture interface is appended to one list of calls, and the
 * const queries filter that list anew each time, so their results keep the order of drawing.
 * Nothing here empties the list: Cls is recorded like the rest, and lines drawn before it still
 * turn up in Lines and Count.
 */
#pragma once
// A picture that keeps every drawing call in order, so tests can read back what was drawn.

#include "platform/Picture.h"

#include <vector>

namespace testsupport {

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
    // Orders points by x, then by y, so a test can sort them when the order of drawing does not
    // matter.
    auto operator<=>(const Point&) const = default;
};

struct PictureCall {
    enum Kind { Cls, Line, PSet, Style, AutoRedraw } kind;
    Segment segment{};           // Line; PSet uses x1, y1
    int colour = 0;              // Line, PSet
    platform::DrawStyle style{}; // Style
    bool on = false;             // AutoRedraw
};

class RecordingPicture : public platform::Picture {
  public:
    std::vector<PictureCall> calls;

    void Cls() override { calls.push_back({PictureCall::Cls}); }
    void Line(double x1, double y1, double x2, double y2, int colour) override {
        calls.push_back({PictureCall::Line, {x1, y1, x2, y2}, colour});
    }
    void PSet(double x, double y, int colour) override {
        // A point is kept as a segment of no length: PSet(3, 4, 2) stores {3, 4, 3, 4} with colour
        // 2, and Points reads back the first end.
        calls.push_back({PictureCall::PSet, {x, y, x, y}, colour});
    }
    void SetDrawStyle(platform::DrawStyle style) override {
        calls.push_back({PictureCall::Style, {}, 0, style});
    }
    void SetAutoRedraw(bool on) override {
        calls.push_back({PictureCall::AutoRedraw, {}, 0, {}, on});
    }

    std::vector<Segment> Lines() const {
        std::vector<Segment> out;
        for (const PictureCall& c : calls)
            if (c.kind == PictureCall::Line)
                out.push_back(c.segment);
        return out;
    }
    std::vector<Point> Points() const {
        std::vector<Point> out;
        for (const PictureCall& c : calls)
            if (c.kind == PictureCall::PSet)
                out.push_back({c.segment.x1, c.segment.y1});
        return out;
    }
    int Count(PictureCall::Kind kind) const {
        int n = 0;
        for (const PictureCall& c : calls)
            n += c.kind == kind;
        return n;
    }
    // The lines or points drawn in one colour.
    int Count(PictureCall::Kind kind, int colour) const {
        // Kinds recorded without a colour hold 0, so Cls with colour 0 counts every clear.
        int n = 0;
        for (const PictureCall& c : calls)
            n += c.kind == kind && c.colour == colour;
        return n;
    }
};

} // namespace testsupport
