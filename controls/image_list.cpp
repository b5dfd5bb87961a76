#include "controls/image_list.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/picture.h"
#include "common/screen.h"

namespace quistrel {
namespace {

constexpr const wchar_t* kFailure = L"The toolbar's pictures could not be prepared.";

}  // namespace

void ImageList::Create(int size, COLORREF mask_color) {
  size_ = ScaleToScreen(size);
  mask_color_ = mask_color;
  keys_.clear();
  images_.reset(CheckWin32(ImageList_Create(size_, size_, ILC_COLOR32, 0, 1), kFailure));
}

void ImageList::Add(std::wstring key, WORD resource) {
  const Bitmap bitmap = Picture::Load(resource, mask_color_).Scaled(size_, size_).ToBitmap();
  CheckWin32(ImageList_Add(Handle(), bitmap.get(), nullptr) != -1, kFailure);
  keys_.push_back(std::move(key));
}

int ImageList::IndexOf(std::wstring_view key) const noexcept {
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  return found == keys_.end() ? I_IMAGENONE : static_cast<int>(found - keys_.begin());
}

}  // namespace quistrel
