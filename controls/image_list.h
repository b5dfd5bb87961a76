#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/owners.h"

namespace quistrel {

// Square pictures of one size, known by key. It must outlive the controls that draw from it.
class ImageList {
 public:
  // Starts afresh, empty. `size` is in pixels at 96 DPI.
  void Create(int size, COLORREF mask_color);

  // Adds a bitmap resource, scaled to the list's size and transparent where it has the mask colour.
  void Add(std::wstring key, WORD resource);

  int IndexOf(std::wstring_view key) const noexcept;
  HIMAGELIST Handle() const noexcept { return images_.get(); }

 private:
  Owned<HIMAGELIST, ImageList_Destroy> images_;
  std::vector<std::wstring> keys_;
  int size_ = 0;
  COLORREF mask_color_ = CLR_INVALID;
};

}  // namespace quistrel
