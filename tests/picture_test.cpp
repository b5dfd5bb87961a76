/*
 * Tests how pictures are loaded from the resources, scaled and cleared of their mask colour.
 * PixelsOf turns a Picture into a plain list of pixels, and the cases compare its alpha and colour
 * values with what is expected. The last case draws the program's icon and derives the expected
 * pixels from it.
 */
#include "common/picture.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "resources/resource_ids.h"

namespace quistrel::test {
namespace {

constexpr COLORREF kMask = RGB(192, 192, 192);

// As 0xAARRGGBB.
std::vector<DWORD> PixelsOf(const Picture& picture) {
  const Bitmap bitmap = picture.ToBitmap();
  BITMAP info{};
  // `bmBits` is set only for a DIB section, and reading DWORDs relies on 32 bits a pixel, which
  // also leaves no padding between rows.
  GetObjectW(bitmap.get(), sizeof info, &info);
  const auto* first = static_cast<const DWORD*>(info.bmBits);
  return {first, first + static_cast<ptrdiff_t>(info.bmWidth) * info.bmHeight};
}

TEST(Picture, MaskColourDropsOutWithoutAFringe) {
  for (const int size : {28, 42}) {
    const std::vector<DWORD> row = [&] {
      const auto pixels = PixelsOf(Picture::Load(IDB_SAVE_BUTTON, kMask).Scaled(size, size));
      // Takes the middle row. For 28 the offset is 392 = 14 × 28, the start of row 14; an odd size
      // would land in the middle of a row.
      return std::vector(pixels.begin() + size * size / 2, pixels.begin() + size * size / 2 + size);
    }();
    EXPECT_EQ(row.front() >> 24, 0U);
    const auto edge = std::find_if(row.begin(), row.end(), [](DWORD pixel) { return pixel >> 24; });
    ASSERT_NE(edge, row.end());
    // Reads the red part. Blending with the mask's grey of 192 while scaling would raise it.
    EXPECT_LT((*edge >> 16) & 0xFF, 64U) << "The disk's dark blue edge has turned grey";
  }
}

TEST(Picture, HelpButtonIsDrawnWholeOnItsWarmGrey) {
  // The mask is passed here too, but this picture's grey differs from it, so no pixel may become
  // transparent.
  const std::vector<DWORD> pixels = PixelsOf(Picture::Load(IDB_HELP_BUTTON, kMask).Scaled(28, 28));
  EXPECT_EQ(pixels.front(), 0xFFD2CEC6);
  EXPECT_TRUE(
      std::all_of(pixels.begin(), pixels.end(), [](DWORD pixel) { return pixel >> 24 == 0xFF; }));
}

TEST(Picture, AboutPictureIsTheIconWithLighterGreys) {
  const Owned<HICON, DestroyIcon> icon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0)));
  const Picture about = Picture::Load(IDB_ABOUT);
  const Bitmap canvas = about.ToBitmap();
  // Declared after `canvas` and so deleted before it, because a bitmap can't be deleted while a
  // device context holds it.
  const Owned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  SelectObject(dc.get(), canvas.get());
  ASSERT_TRUE(DrawIconEx(dc.get(), 0, 0, icon.get(), 32, 32, 0, nullptr, DI_NORMAL));

  const std::map<COLORREF, DWORD> lighter{{0x000000, 0xFF000000},
                                          {0x808080, 0xFF848484},
                                          {0xC0C0C0, 0xFFC6C6C6},
                                          {0xFFFFFF, 0xFFFFFFFF}};
  std::vector<DWORD> expected;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // GetPixel gives blue and red in the opposite order to PixelsOf, which makes no difference
      // for greys. A colour outside the table makes `at` throw and fails the test. Rows go from
      // top to bottom, as in the picture's memory.
      expected.push_back(lighter.at(GetPixel(dc.get(), x, y)));
    }
  }
  EXPECT_EQ(PixelsOf(about), expected);
}

}  // namespace
}  // namespace quistrel::test
