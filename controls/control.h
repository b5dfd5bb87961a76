#pragma once

#include <windows.h>

#include <functional>

#include "common/owners.h"
#include "common/screen.h"
#include "common/window.h"

namespace quistrel {

using Font = Owned<HFONT, DeleteObject>;

// A control's event. Its owner assigns the handler before the user can reach the control.
template <typename... Arguments>
using Event = std::function<void(Arguments...)>;

// One of the system's standard controls on a form. Each kind has a `Create`, which starts it
// afresh and which its form calls on every load.
class Control : public Window {
 public:
  void SetEnabled(bool enabled) noexcept;

  // Switch drawing off around a run of changes; switching it on again draws them all at once.
  void SetRedraw(bool redraw) noexcept;

 protected:
  // Visible, and in the system's message font.
  void CreateChild(const Window& parent, const wchar_t* class_name, const Bounds& bounds,
                   DWORD style, DWORD extended_style = 0);

  LRESULT Send(UINT id, WPARAM wparam = 0, LPARAM lparam = 0) const noexcept;
  LRESULT Send(UINT id, WPARAM wparam, const void* data) const noexcept;

  // In pixels, of a line in the system's message font.
  static int TextHeight();

 private:
  void Invalidate() noexcept;
};

}  // namespace quistrel
