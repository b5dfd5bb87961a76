#pragma once

#include <windows.h>

#include <optional>

#include "common/screen.h"

namespace quistrel {

struct Message {
  UINT id;
  WPARAM wparam;
  LPARAM lparam;
};

// The object behind a form or a control.
//
// Its owner, never the window, ends its life. Message boxes and COM calls let other messages in,
// so the window can be destroyed underneath a running handler: `Handle()` is null from then on,
// and the object's operations do nothing or fail, but harm nothing.
//
// An exception that leaves a handler is reported to the user and goes no further.
class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Handle() const noexcept { return handle_; }

  // The outer size, frame included.
  Twips Width() const noexcept;
  Twips Height() const noexcept;

 protected:
  Window() = default;

  // Takes over the result of CreateWindowEx, and throws if that is null.
  void Adopt(HWND window);
  void Destroy() noexcept;

  // In pixels: the whole window on the screen, and its client area from (0, 0).
  RECT OuterRect() const noexcept;
  RECT ClientRect() const noexcept;

  // Overrides pass on to their base what they do not handle.
  virtual LRESULT OnMessage(const Message& message);

  // Gets what a control tells its parent. Without a result, the parent's default applies.
  virtual std::optional<LRESULT> OnReflected(const Message& message);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR subclass, DWORD_PTR object) noexcept;
  std::optional<LRESULT> Reflect(const Message& message) const;

  HWND handle_ = nullptr;
};

}  // namespace quistrel
