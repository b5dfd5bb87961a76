#pragma once

#include <functional>

#include "common/form.h"
#include "common/picture.h"

namespace quistrel {

// The help window: one picture, shown in place of the main window until the user clicks it.
class frmHelp final : public Form {
 public:
  explicit frmHelp(std::function<void()> show_main_window);

 private:
  void CreateControls() override;
  void Paint(HDC dc) noexcept override;

  void Load() override;
  void Click() override;
  void Close() override;

  std::function<void()> show_main_window_;
  Picture picture_;
};

}  // namespace quistrel
