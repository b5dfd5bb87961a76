#include "common/window.h"

#include <commctrl.h>

#include "common/error.h"
#include "common/message_box.h"

namespace quistrel {
namespace {

constexpr UINT_PTR kSubclass = 0;

// The window property by which a parent finds the object behind one of its controls.
constexpr const wchar_t* kObject = L"Quistrel.Window";

// The control on whose behalf a parent got `message`, or null.
HWND SenderOf(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(message.lparam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(message.lparam)->hwndFrom;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam);
      return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    default:
      return nullptr;
  }
}

}  // namespace

Window::~Window() {
  Destroy();
}

Twips Window::Width() const noexcept {
  const RECT rect = OuterRect();
  return ToTwips(rect.right - rect.left);
}

Twips Window::Height() const noexcept {
  const RECT rect = OuterRect();
  return ToTwips(rect.bottom - rect.top);
}

void Window::Adopt(HWND window) {
  constexpr const wchar_t* kFailure = L"A window could not be created.";
  handle_ = CheckWin32(window, kFailure);
  if (!SetWindowSubclass(window, Procedure, kSubclass, reinterpret_cast<DWORD_PTR>(this)) ||
      !SetPropW(window, kObject, this)) {
    Destroy();
    throw Error(E_OUTOFMEMORY, kFailure);
  }
}

void Window::Destroy() noexcept {
  if (handle_) {
    DestroyWindow(handle_);
    handle_ = nullptr;
  }
}

RECT Window::OuterRect() const noexcept {
  RECT rect{};
  GetWindowRect(handle_, &rect);
  return rect;
}

RECT Window::ClientRect() const noexcept {
  RECT rect{};
  GetClientRect(handle_, &rect);
  return rect;
}

LRESULT Window::OnMessage(const Message& message) {
  if (const std::optional<LRESULT> result = Reflect(message)) {
    return *result;
  }
  return handle_ ? DefSubclassProc(handle_, message.id, message.wparam, message.lparam) : 0;
}

std::optional<LRESULT> Window::OnReflected(const Message& /*message*/) {
  return std::nullopt;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR subclass, DWORD_PTR object) noexcept {
  auto* self = reinterpret_cast<Window*>(object);
  if (id == WM_NCDESTROY) {
    self->handle_ = nullptr;
    RemovePropW(window, kObject);
    RemoveWindowSubclass(window, Procedure, subclass);
    return DefSubclassProc(window, id, wparam, lparam);
  }
  try {
    return self->OnMessage({id, wparam, lparam});
  } catch (...) {
    ReportFailure(GetAncestor(self->handle_, GA_ROOT));
    return 0;
  }
}

std::optional<LRESULT> Window::Reflect(const Message& message) const {
  const HWND sender = SenderOf(message);
  if (!sender || !IsChild(handle_, sender)) {
    return std::nullopt;
  }
  auto* control = static_cast<Window*>(GetPropW(sender, kObject));
  return control ? control->OnReflected(message) : std::nullopt;
}

}  // namespace quistrel
