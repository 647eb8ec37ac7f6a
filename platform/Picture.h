#pragma once
// A drawing surface in the custom units of a picture area: what the graph routines and the
// text printers draw through. The Qt picture box implements it; tests record it.

#include <string>

namespace platform {

enum class DrawStyle { Solid = 0, Dash = 1 };

class Picture {
  public:
    virtual ~Picture() = default;
    virtual void Cls() = 0;
    // A straight line between two points, in a colour of the 16-colour palette.
    virtual void Line(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void PSet(double x, double y, int colour) = 0;
    virtual void SetDrawStyle(DrawStyle style) = 0;
    // Persistent drawing: while on, drawing goes to the kept image; switching it off and on
    // again brings what was drawn onto the screen.
    virtual void SetAutoRedraw(bool on) = 0;
};

// Text printed into a picture with a current position, as a printer or picture box does.
class TextSurface {
  public:
    virtual ~TextSurface() = default;
    virtual void SetFont(const std::string& face, double points, bool bold, bool italic,
                         bool underline) = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    // Prints text (Windows-1252 bytes) at the current position. With endLine the position
    // moves to the start of the next line (down by the font's height); otherwise it stays on
    // the line, after the text.
    virtual void Print(const std::string& text, bool endLine) = 0;
};

} // namespace platform
