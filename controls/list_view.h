#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "controls/control.h"

namespace quistrel {

// A read-only, unsorted table with whole-row selection.
class ListView : public Control {
 public:
  enum class View { kReport = LV_VIEW_DETAILS };

  // Stands for a row until the list is cleared.
  enum class Item : int {};

  void Create(const Window& parent, const Bounds& bounds);

  void SetView(View view);

  // The first `position` is 1.
  void AddColumn(int position, std::wstring text, double width_in_twips);

  // Appends a row with `text` in its first column.
  Item AddItem(std::wstring text = {});

  // Sub-item 1 is the second column.
  void SetSubItem(Item item, int sub_item, std::wstring text);

  // Removes the rows and keeps the columns.
  void Clear();
};

}  // namespace quistrel
