#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace quistrel {

// What the folder list and the file list share.
class ListBox : public Control {
 protected:
  void CreateListBox(const Window& parent, const Bounds& bounds, DWORD style = 0);

  // Replaces the entries, selects none and raises no event.
  void Fill(std::vector<std::wstring> entries);

  const std::vector<std::wstring>& Entries() const noexcept { return entries_; }
  std::optional<size_t> Selection() const noexcept;

  LRESULT OnMessage(const Message& message) override;

 private:
  bool IsBelowEntries(int y) const noexcept;

  std::vector<std::wstring> entries_;
};

}  // namespace quistrel
