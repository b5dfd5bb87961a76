#include "common/picture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "common/error.h"

namespace quistrel {
namespace {

constexpr const wchar_t* kFailure = L"A picture could not be prepared.";
constexpr BYTE kOpaque = UCHAR_MAX;
constexpr float kPixelCentre = 0.5F;
constexpr float kFilterRadius = 2;

// The Catmull-Rom filter, which keeps text sharper than linear interpolation does.
float FilterWeight(float distance) {
  const float x = std::abs(distance);
  if (x >= kFilterRadius) {
    return 0;
  }
  return x < 1 ? (1 - x) * (2 + 2 * x - 3 * x * x) / 2 : (1 - x) * (2 - x) * (2 - x) / 2;
}

// A weighted average of pixels in which each one's colour counts as far as it is opaque.
class Blend {
 public:
  void Add(RGBQUAD pixel, float weight) {
    const float cover = weight * static_cast<float>(pixel.rgbReserved);
    blue_ += cover * static_cast<float>(pixel.rgbBlue);
    green_ += cover * static_cast<float>(pixel.rgbGreen);
    red_ += cover * static_cast<float>(pixel.rgbRed);
    cover_ += cover;
    weight_ += weight;
  }

  RGBQUAD Result() const {
    if (cover_ <= 0) {
      return {};
    }
    return {ToByte(blue_ / cover_), ToByte(green_ / cover_), ToByte(red_ / cover_),
            ToByte(cover_ / weight_)};
  }

 private:
  static BYTE ToByte(float value) {
    return static_cast<BYTE>(std::lround(std::clamp<float>(value, 0, UCHAR_MAX)));
  }

  float blue_ = 0;
  float green_ = 0;
  float red_ = 0;
  float cover_ = 0;
  float weight_ = 0;
};

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Picture Picture::Load(WORD resource, COLORREF mask_color) {
  const Bitmap bitmap(static_cast<HBITMAP>(
      CheckWin32(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0,
                            0, LR_CREATEDIBSECTION),
                 kFailure)));
  BITMAP size{};
  CheckWin32(GetObjectW(bitmap.get(), sizeof size, &size), kFailure);

  Picture picture(size.bmWidth, size.bmHeight);
  BITMAPINFO format = picture.Format();
  const Owned<HDC, DeleteDC> dc(CheckWin32(CreateCompatibleDC(nullptr), kFailure));
  CheckWin32(GetDIBits(dc.get(), bitmap.get(), 0, picture.height_, picture.pixels_.data(), &format,
                       DIB_RGB_COLORS),
             kFailure);
  for (RGBQUAD& pixel : picture.pixels_) {
    const bool masked = RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == mask_color;
    pixel.rgbReserved = masked ? 0 : kOpaque;
  }
  return picture;
}

Picture Picture::Scaled(int width, int height) const {
  if (width == width_ && height == height_) {
    return *this;
  }
  return ScaleRowsIntoColumns(width).ScaleRowsIntoColumns(height);
}

Bitmap Picture::ToBitmap() const {
  const BITMAPINFO format = Format();
  void* bits = nullptr;
  Bitmap bitmap(
      CheckWin32(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0), kFailure));
  std::memcpy(bits, pixels_.data(), pixels_.size() * sizeof(RGBQUAD));
  return bitmap;
}

void Picture::Draw(HDC dc, POINT corner) const noexcept {
  const BITMAPINFO format = Format();
  SetDIBitsToDevice(dc, corner.x, corner.y, width_, height_, 0, 0, 0, height_, pixels_.data(),
                    &format, DIB_RGB_COLORS);
}

// Scales along one axis and transposes, so that the same pass serves the other axis next.
Picture Picture::ScaleRowsIntoColumns(int length) const {
  Picture result(height_, length);
  const float step = static_cast<float>(width_) / static_cast<float>(length);
  const float spread = std::max(step, 1.0F);  // Shrinking averages over more pixels.
  auto target = result.pixels_.begin();
  for (int position = 0; position < length; ++position) {
    const float centre = (static_cast<float>(position) + kPixelCentre) * step - kPixelCentre;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - kFilterRadius * spread)));
    const int last = std::min(width_ - 1, static_cast<int>(centre + kFilterRadius * spread));
    for (int y = 0; y < height_; ++y) {
      Blend blend;
      for (int x = first; x <= last; ++x) {
        blend.Add(pixels_[y * width_ + x], FilterWeight((static_cast<float>(x) - centre) / spread));
      }
      *target++ = blend.Result();
    }
  }
  return result;
}

BITMAPINFO Picture::Format() const noexcept {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width_;
  format.bmiHeader.biHeight = -height_;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = sizeof(RGBQUAD) * CHAR_BIT;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

}  // namespace quistrel
