#pragma once
// The 16-colour palette (1 is dark blue 0,0,128; 12 is bright red 255,0,0), and the colours
// that window designs name: those of the palette, and the paler grey of the windows that a
// 3-D frame or a video sits on.

#include <QColor>
#include <array>

namespace platform {

inline constexpr std::array<QColor, 16> Palette{
    QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};

// The colour of a palette number; only its lowest four bits count.
QColor PaletteColour(int number);

inline constexpr QColor DarkBlue = Palette[1];
inline constexpr QColor DarkGreen = Palette[2];
// The back colour of the dialogs, the study panels and the text areas.
inline constexpr QColor LightGrey = Palette[7];
// The shaded edge of etched and sunken lines, whose lit edge is white.
inline constexpr QColor DarkGrey = Palette[8];
inline constexpr QColor Blue = Palette[9];
inline constexpr QColor Yellow = Palette[14];
// Not of the palette: the back colour of the problem window and the video windows.
inline constexpr QColor PaleGrey{224, 224, 224};

} // namespace platform
