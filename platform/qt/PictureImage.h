#pragma once
// The kept image of a picture area: custom coordinate units, a current print position, and
// lines, points and text drawn into an image over a background colour or picture. A picture
// box shows one on screen; the lesson tool draws into one off screen, so both draw the same
// pixels. The image has the device pixel ratio of the screen it is shown on, so that text and
// lines are as sharp as the screen allows; the text printed since the last Cls is kept for
// screen readers.

#include "platform/Picture.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PrintedText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>

class QPainter;
#include <QSize>

namespace platform {

class PictureImage : public Picture, public TextSurface {
  public:
    // An area of the given size in pixels; a picture box takes its size from its widget.
    explicit PictureImage(QSize area = QSize());
    ~PictureImage() override = default;

    // One unit is unitWidth twips across and unitHeight twips down; (left, top) are the
    // coordinates of the area's top-left corner.
    void SetScale(double unitWidthTwips, double unitHeightTwips, double left = 0, double top = 0);
    void SetBackColour(const QColor& colour);
    void SetForeColour(const QColor& colour) { foreColour_ = colour; }
    // A picture shown at its natural size behind the drawing; a null pixmap removes it.
    void SetBackgroundPicture(const QPixmap& pixmap);
    const QImage& Image() const { return image_; }
    const PrintedText& Printed() const { return printed_; }

    // Picture
    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void PSet(double x, double y, int colour) override;
    void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
    void SetAutoRedraw(bool on) override;

    // TextSurface
    void SetFont(const std::string& face, double points, bool bold, bool italic,
                 bool underline) override;
    void SetCurrentX(double x) override { currentX_ = x; }
    void SetCurrentY(double y) override { currentY_ = y; }
    double CurrentX() const override { return currentX_; }
    double CurrentY() const override { return currentY_; }
    void Print(const std::string& text, bool endLine) override;

    // Width of text in the current font, in this area's units.
    double TextWidth(const std::string& text) const;

    // A point in this area's units, in pixels from the area's top-left corner.
    QPointF ToPixels(double x, double y) const;

  protected:
    // The area's size in pixels now, and the pixels of the device to each of them.
    virtual QSize AreaSize() const { return area_; }
    virtual qreal DevicePixelRatio() const { return 1; }
    // Called after each drawing step, so that a widget showing the image can repaint.
    virtual void Changed() {}
    // Brings the image to the area's size, keeping what was drawn.
    void EnsureImage();

  private:
    void DrawBackground(QPainter& painter) const;

    QSize area_;
    QImage image_;
    QPixmap background_;
    QColor backColour_ = LightGrey;
    QColor foreColour_ = Qt::black;
    QFont font_;
    PrintedText printed_;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    double unitWidth_ = 15, unitHeight_ = 15, left_ = 0, top_ = 0;
    double currentX_ = 0, currentY_ = 0;
};

} // namespace platform
