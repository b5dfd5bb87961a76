#pragma once

#include <optional>
#include <string>

#include "controls/list_box.h"

namespace quistrel {

// The files of one folder whose names match a pattern.
class FileList : public ListBox {
 public:
  // The user selected an entry, or the selected one again. A double click counts once.
  //
  // Raised from the message loop, after the system's list box has returned, so the handler may let
  // the window be destroyed. That entry is still the selected one then.
  Event<> Click;

  // Starts on the current folder, and empty until it has a pattern.
  void Create(const Window& parent, const Bounds& bounds);

  // If the folder cannot be read, this throws and nothing has changed.
  void SetPath(const std::wstring& folder);

  // The pattern holds from now on, even if this throws because the folder cannot be read.
  void SetPattern(const std::wstring& pattern);

  // The selected entry, or empty.
  std::wstring FileName() const;

 private:
  LRESULT OnMessage(const Message& message) override;
  std::optional<LRESULT> OnReflected(const Message& message) override;

  std::wstring path_;
  std::wstring pattern_;
};

}  // namespace quistrel
