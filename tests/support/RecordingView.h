#pragma once
// A panel view over a recording text surface and picture, that logs every clear and every
// graph shown, hidden or described in order.

#include "RecordingPicture.h"
#include "RecordingText.h"
#include "panels/PanelDrawing.h"

#include <string>
#include <vector>

namespace testsupport {

class RecordingView : public tolmera::PanelView {
  public:
    RecordingText text;
    RecordingPicture graph;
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

} // namespace testsupport
