#pragma once

#include <windows.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/ui.h"

namespace quistrel::test {

// The DPI that at_dpi.sh has set for this run.
inline int ExpectedDpi() {
  const char* dpi = std::getenv("EXPECTED_DPI");
  return dpi ? std::atoi(dpi) : 96;
}

// A box in twips, as it should come out in pixels.
inline Box FromTwips(Box box) {
  for (LONG& length : box) {
    length = MulDiv(length, ExpectedDpi(), 1440);
  }
  return box;
}

inline void ExpectCentred(HWND window) {
  const auto [left, top, width, height] = ScreenBox(window);
  EXPECT_NEAR(2 * left + width, GetSystemMetrics(SM_CXSCREEN), 1);
  EXPECT_NEAR(2 * top + height, GetSystemMetrics(SM_CYSCREEN), 1);
}

// A title bar with a close box, no way to resize, and a taskbar button.
inline void ExpectFixedFrame(HWND window) {
  constexpr LONG kFrame = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & kFrame, WS_CAPTION | WS_SYSMENU);
  EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(GetWindow(window, GW_OWNER));
}

}  // namespace quistrel::test
