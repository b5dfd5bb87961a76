#include "controls/file_list.h"

#include "common/folders.h"

namespace quistrel {

void FileList::Create(const Window& parent, const Bounds& bounds) {
  CreateListBox(parent, bounds);
  path_ = CurrentFolder();
  pattern_.clear();
}

void FileList::SetPath(const std::wstring& folder) {
  Fill(ListFiles(folder, pattern_));
  path_ = folder;
}

void FileList::SetPattern(const std::wstring& pattern) {
  if (pattern != pattern_) {
    pattern_ = pattern;
    Fill(ListFiles(path_, pattern_));
  }
}

std::wstring FileList::FileName() const {
  const std::optional<size_t> selection = Selection();
  return selection ? Entries().at(*selection) : std::wstring();
}

std::optional<LRESULT> FileList::OnReflected(const Message& message) {
  if (message.id == WM_COMMAND && HIWORD(message.wparam) == LBN_SELCHANGE && Selection()) {
    Click();
    return 0;
  }
  return std::nullopt;
}

}  // namespace quistrel
