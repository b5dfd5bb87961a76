#include "controls/file_list.h"

#include "common/error.h"
#include "common/folders.h"

namespace quistrel {
namespace {

// Posted to the list itself, with the entry's index. The range from WM_USER is the list box's own.
constexpr UINT kEntryPicked = WM_APP;

}  // namespace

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

LRESULT FileList::OnMessage(const Message& message) {
  if (message.id != kEntryPicked) {
    return ListBox::OnMessage(message);
  }
  // Input waits behind a posted message, but a sent one may have moved the selection on.
  if (Selection() == message.wparam) {
    Click();
  }
  return 0;
}

std::optional<LRESULT> FileList::OnReflected(const Message& message) {
  if (message.id == WM_COMMAND && HIWORD(message.wparam) == LBN_SELCHANGE) {
    if (const std::optional<size_t> entry = Selection()) {
      CheckWin32(PostMessageW(Handle(), kEntryPicked, *entry, 0), L"The file could not be picked.");
    }
    return 0;
  }
  return std::nullopt;
}

}  // namespace quistrel
