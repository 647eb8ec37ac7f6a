#pragma once
// A picture shown at its natural size from the widget's top-left corner, drawn from the raw
// bands the resources keep of it (RawPicture.h): only the bands a paint reaches are unpacked,
// and only while they are drawn, so a large picture that is seldom drawn holds no memory.

#include <QString>
#include <QWidget>

namespace platform {

class BandedPicture : public QWidget {
  public:
    // The bands are the resources prefix + "0", prefix + "1", ... each RawBandRows high.
    BandedPicture(const QString& prefix, QWidget* parent);

    int BandCount() const { return bands_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString prefix_;
    int bands_ = 0;
};

} // namespace platform
