#pragma once

namespace quistrel {

// The unit of all layout: 1440 to the inch, so 15 to the pixel at 96 DPI.
using Twips = float;

struct Size {
  Twips width;
  Twips height;
};

struct Bounds {
  Twips left;
  Twips top;
  Twips width;
  Twips height;
};

// The same across and down, and constant for the life of a system-DPI-aware process.
Twips TwipsPerPixel() noexcept;

// Rounds to the nearest pixel.
int ToPixels(Twips length) noexcept;
Twips ToTwips(int pixels) noexcept;

// Converts a length given in pixels of a 96 DPI screen to pixels of this one.
int ScaleToScreen(int pixels) noexcept;

// The primary screen's size.
Size ScreenSize() noexcept;

}  // namespace quistrel
