#pragma once

#include <windows.h>

#include "common/screen.h"
#include "common/window.h"

namespace quistrel {

// A modeless top-level window without an owner. Showing loads it; closing unloads it, after
// which it can be shown, and so loaded, again.
class Form : public Window {
 public:
  bool IsLoaded() const noexcept { return Handle() != nullptr; }

  // Loads the form if it is not loaded, then shows and activates it.
  void Show();

  void SetLeft(Twips left) noexcept;
  void SetTop(Twips top) noexcept;

 protected:
  enum class Frame {
    kFixed,  // Title bar with the program's icon and a close box; a taskbar button.
    kNone,   // No border, title bar or taskbar button.
  };

  enum class MousePointer { kDefault, kHourglass };

  struct Settings {
    const wchar_t* class_name;
    const wchar_t* caption;
    Frame frame;
    Size client_size;
    WORD menu = 0;  // A resource identifier, or none.
  };

  explicit Form(const Settings& settings) : settings_(settings) {}

  // A hidden form stays loaded, with all that it holds.
  void Hide() noexcept;
  void Unload() noexcept { Destroy(); }

  // Holds over the whole form, its controls included, and shows at once.
  void SetMousePointer(MousePointer pointer) noexcept;

  // Draws what has changed now, ahead of work that keeps the message loop waiting.
  void PaintNow() noexcept;

  // These two run on every load, in this order, before the window is visible. Controls take the
  // focus in the order of their creation.
  virtual void CreateControls() = 0;
  virtual void Load() = 0;

  virtual void Paint(HDC /*dc*/) noexcept {}

  // The primary button went down and came up on the form's own surface.
  virtual void Click() {}

  // The close box, Alt+F4, or another program asks the form to close.
  virtual void Close() { Unload(); }

  LRESULT OnMessage(const Message& message) override;

 private:
  void CreateFrame();
  void EndClick(LPARAM position);
  void ShowMousePointer() const noexcept;
  void RememberFocus() noexcept;
  void RestoreFocus() noexcept;

  Settings settings_;
  HWND last_focus_ = nullptr;
  MousePointer pointer_ = MousePointer::kDefault;
};

// A form larger than the screen overhangs it equally on both sides.
void CenterOnScreen(Form& form) noexcept;

}  // namespace quistrel
