#pragma once
// A control's place and size in twips inside its container, as window designs give them.

namespace platform {

struct TwipsBox {
    double left, top, width, height;
};

} // namespace platform
