// A lesson's graphic line, parsed and plotted as the examples and details panels draw it,
// into a picture that only counts what it is asked to draw.

#include "graphs/GraphDrawing.h"
#include "graphs/GraphEquation.h"
#include "platform/Picture.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Counts the calls; a drawing call with a coordinate that is not a number is a fault.
class CountingPicture : public platform::Picture {
  public:
    long calls = 0;
    void Cls() override { ++calls; }
    void Line(double x1, double y1, double x2, double y2, int) override {
        Check(x1), Check(y1), Check(x2), Check(y2);
        ++calls;
    }
    void PSet(double x, double y, int) override {
        Check(x), Check(y);
        ++calls;
    }
    void SetDrawStyle(platform::DrawStyle) override { ++calls; }
    void SetAutoRedraw(bool) override { ++calls; }

  private:
    static void Check(double v) {
        if (!std::isfinite(v))
            __builtin_trap();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    CountingPicture picture;
    tolmera::DrawEquationGraph(picture, line);

    std::string text = line;
    double m = 0, b = 0;
    std::string sign;
    int16_t failed = 0;
    tolmera::Relation relation = tolmera::Relation::None;
    tolmera::ParseGraphEquation(text, m, b, sign, failed, relation);
    if (failed == 0)
        tolmera::PlotGraphEquation(picture, m, tolmera::GraphUnitsEachWay,
                                   tolmera::GraphUnitsEachWay, tolmera::GraphOriginX,
                                   tolmera::GraphOriginY, b, sign, relation,
                                   tolmera::GraphLineColour);
    return 0;
}
