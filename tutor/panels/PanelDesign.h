#pragma once
// The design of the three study panels: where each window, its text area and its graph box
// lie (twips) and the units they print and draw in. The windows are laid out from it, and the
// lesson tool draws the same areas off screen from it.

#include "platform/FaceNames.h"
#include "platform/TwipsBox.h"

namespace tolmera {

struct TextAreaDesign {
    const char* name;
    platform::TwipsBox box; // on the window's client area
    double unitWidthTwips, unitHeightTwips;
    const char* openingFace;
};

// Where a panel's graph box lies: nowhere, inside its text area, or on the window over it.
enum class GraphPlace { None, InTextArea, OnWindow };

struct PanelDesign {
    const char* caption;
    platform::TwipsBox window;
    TextAreaDesign text;
    GraphPlace graphPlace;
    platform::TwipsBox graph; // on the text area or the window, as graphPlace says
};

// The examples' graph sits inside the text area, to the right of the examples.
inline constexpr PanelDesign ExamplesDesign{
    "Examples",
    {300, 1215, 8985, 3105},
    {"ExampleTextPicture", {30, 720, 8835, 1935}, 16.37, 16.79, platform::LessonFace},
    GraphPlace::InTextArea,
    {6060, 360, 2235, 1275}};

inline constexpr PanelDesign WorkedDesign{
    "Worked",
    {15, 1350, 9525, 5200},
    {"WorkedTextPicture", {30, 720, 9105, 4095}, 16.37, 16.36, platform::SansSerifFace},
    GraphPlace::None,
    {0, 0, 0, 0}};

// The details' graph sits on the window, over the right of the text area.
inline constexpr PanelDesign DetailsDesign{
    "Detailed Help",
    {15, 1350, 9525, 5200},
    {"DetailsTextPicture", {30, 720, 9105, 4095}, 16.21, 14.32, platform::SansSerifFace},
    GraphPlace::OnWindow,
    {6540, 2400, 2235, 1275}};

// The graph box's units: it spans about 0 to 136 across and 53 to 133 down.
inline constexpr double GraphUnitWidthTwips = 16.42, GraphUnitHeightTwips = 15.94;
inline constexpr double GraphTop = 53;

} // namespace tolmera
