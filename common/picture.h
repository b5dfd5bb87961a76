#pragma once

#include <windows.h>

#include <vector>

#include "common/owners.h"

namespace quistrel {

using Bitmap = Owned<HBITMAP, DeleteObject>;

// A true-colour picture with transparency.
class Picture {
 public:
  Picture() = default;

  // From one of the program's bitmap resources. Pixels of exactly `mask_color` are transparent.
  static Picture Load(WORD resource, COLORREF mask_color = CLR_INVALID);

  // Resamples smoothly, up or down; at its own size the picture stays as it is. GDI would blend
  // the colour of transparent pixels into their neighbours.
  Picture Scaled(int width, int height) const;

  // 32 bits per pixel with straight alpha, as image lists take it.
  Bitmap ToBitmap() const;

  // Pixel for pixel, and opaque.
  void Draw(HDC dc, POINT corner) const noexcept;

 private:
  Picture(int width, int height);

  Picture ScaleRowsIntoColumns(int length) const;
  BITMAPINFO Format() const noexcept;

  int width_ = 0;
  int height_ = 0;
  std::vector<RGBQUAD> pixels_;  // Top row first; the reserved byte holds the opacity.
};

}  // namespace quistrel
