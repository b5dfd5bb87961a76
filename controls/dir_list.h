#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/list_box.h"

namespace quistrel {

// A folder below its parents and above its subfolders. A double click or Enter opens an entry.
class DirList : public ListBox {
 public:
  // The path has changed. A handler that throws undoes the change.
  Event<> Change;

  // Starts on the current folder.
  void Create(const Window& parent, const Bounds& bounds);

  const std::wstring& Path() const noexcept { return path_; }

  // Takes a folder, or a drive text for that drive's root. If this throws, the path is as it was.
  void SetPath(const std::wstring& path);

  // Reads the subfolders again. If the folder has gone, its parents remain as the way out.
  void Refresh();

 private:
  LRESULT OnMessage(const Message& message) override;
  std::optional<LRESULT> OnReflected(const Message& message) override;

  void Display(const std::wstring& folder, const std::vector<std::wstring>& subfolders);
  void OpenSelection();
  void DrawEntry(const DRAWITEMSTRUCT& item) const;

  std::wstring path_;
  size_t depth_ = 0;  // The index of the folder's own entry: parents before, subfolders after.
};

}  // namespace quistrel
