#pragma once

#include <optional>

#include "controls/control.h"

namespace quistrel {

// One left-aligned line of coloured text. It keeps the clicks in its box from its form.
class Label : public Control {
 public:
  // `font` must outlive the control.
  void Create(const Window& parent, const Bounds& bounds, const wchar_t* text, HFONT font,
              COLORREF color);

 private:
  std::optional<LRESULT> OnReflected(const Message& message) override;

  COLORREF color_ = 0;
};

// Its size follows the screen's DPI.
Font CreateBoldFont(const wchar_t* face, float points);

}  // namespace quistrel
