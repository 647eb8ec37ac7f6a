#pragma once
// A picture shown at its natural size from the widget's top-left corner, drawn from the raw
// bands the resources keep of it (RawPicture.h): only the bands a paint reaches are unpacked,
// and only while they are drawn, so a large picture that is seldom drawn holds no memory. On a
// screen of more than one device pixel to each pixel the bands of the picture drawn at twice
// the size are drawn instead, where the resources have them. The bands of the first paint are
// unpacked on a thread of their own while the window is still being built and laid out, so that
// the first frame only draws them; they are let go once drawn.

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <future>
#include <vector>

namespace platform {

class BandedPicture : public QWidget {
  public:
    // The bands are the resources prefix + "0", prefix + "1", ... each RawBandRows high; those
    // at twice the size are under the prefix with "@2x" before its last "/".
    BandedPicture(const QString& prefix, QWidget* parent);

    int BandCount() const { return bands_; }
    int SharpBandCount() const { return sharpBands_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Sharp() const;

    QString prefix_;
    QString sharpPrefix_;
    int bands_ = 0;
    int sharpBands_ = 0;
    bool firstSharp_ = false;
    std::future<std::vector<QByteArray>> firstBands_;
};

} // namespace platform
