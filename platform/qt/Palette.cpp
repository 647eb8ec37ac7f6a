/*
 * Looks up a palette colour by number.
 */
#include "platform/qt/Palette.h"

namespace platform {

QColor PaletteColour(int number) {
    // Numbers wrap round: 17 gives entry 1, -1 gives 15.
    return Palette[static_cast<size_t>(number & 15)];
}

} // namespace platform
