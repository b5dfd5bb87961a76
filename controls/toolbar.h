#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/image_list.h"

namespace quistrel {

// A row of flat picture buttons with tool tips.
class Toolbar : public Control {
 public:
  struct Button {
    std::wstring tag;  // Also the key of its picture in the image list.
    std::wstring tool_tip;
  };

  Event<const Button&> ButtonClick;

  // `button_size` is in pixels at 96 DPI.
  void Create(const Window& parent, const Bounds& bounds, const ImageList& images, SIZE button_size,
              std::vector<Button> buttons);

 private:
  LRESULT OnMessage(const Message& message) override;
  std::optional<LRESULT> OnReflected(const Message& message) override;

  std::vector<Button> buttons_;
};

}  // namespace quistrel
