#pragma once

#include <optional>

#include "common/picture.h"
#include "controls/control.h"

namespace quistrel {

// A picture in a thin border. It takes the focus, and keeps the clicks on it from its form.
class PictureBox : public Control {
 public:
  // The bitmap resource is scaled to fill the inside of the border.
  void Create(const Window& parent, const Bounds& bounds, WORD resource);

 private:
  std::optional<LRESULT> OnReflected(const Message& message) override;

  Picture picture_;
};

}  // namespace quistrel
