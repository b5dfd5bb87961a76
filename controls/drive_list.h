#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace quistrel {

// The machine's drives. It shows letters only, since reading a label can wait on the drive.
class DriveList : public Control {
 public:
  // The user picked another drive. A handler that throws undoes the change.
  Event<> Change;

  // Starts on the current drive. If that is a network share, the share gets an entry too.
  void Create(const Window& parent, const Bounds& bounds);

  const std::wstring& Drive() const noexcept { return drive_; }

 private:
  std::optional<LRESULT> OnReflected(const Message& message) override;

  void Fill();
  void SelectDrive();
  void AcceptSelection();

  std::vector<std::wstring> entries_;
  std::wstring first_drive_;
  std::wstring drive_;
};

}  // namespace quistrel
