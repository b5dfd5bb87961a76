#include "common/screen.h"

#include <windows.h>

#include <cmath>

namespace quistrel {
namespace {

constexpr Twips kTwipsPerInch = 1440;

int ScreenDpi() noexcept {
  static const int dpi = [] {
    const HDC screen = GetDC(nullptr);
    const int result = screen ? GetDeviceCaps(screen, LOGPIXELSX) : USER_DEFAULT_SCREEN_DPI;
    ReleaseDC(nullptr, screen);
    return result;
  }();
  return dpi;
}

}  // namespace

Twips TwipsPerPixel() noexcept {
  return kTwipsPerInch / static_cast<float>(ScreenDpi());
}

int ToPixels(Twips length) noexcept {
  return static_cast<int>(std::lround(length / TwipsPerPixel()));
}

Twips ToTwips(int pixels) noexcept {
  return static_cast<float>(pixels) * TwipsPerPixel();
}

int ScaleToScreen(int pixels) noexcept {
  return MulDiv(pixels, ScreenDpi(), USER_DEFAULT_SCREEN_DPI);
}

Size ScreenSize() noexcept {
  return {ToTwips(GetSystemMetrics(SM_CXSCREEN)), ToTwips(GetSystemMetrics(SM_CYSCREEN))};
}

}  // namespace quistrel
