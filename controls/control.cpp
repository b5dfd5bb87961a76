#include "controls/control.h"

#include <commctrl.h>

#include "common/error.h"

namespace quistrel {
namespace {

constexpr const wchar_t* kFontFailure = L"The system's font is not available.";

HFONT MessageFont() {
  static const Font font = [] {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    CheckWin32(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0),
               kFontFailure);
    return Font(CheckWin32(CreateFontIndirectW(&metrics.lfMessageFont), kFontFailure));
  }();
  return font.get();
}

}  // namespace

void Control::SetEnabled(bool enabled) noexcept {
  EnableWindow(Handle(), enabled);
  Invalidate();  // Its scroll bars would keep the look that they were last drawn with.
}

void Control::CreateChild(const Window& parent, const wchar_t* class_name, const Bounds& bounds,
                          DWORD style, DWORD extended_style) {
  constexpr INITCOMMONCONTROLSEX kClasses{
      sizeof kClasses, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
  [[maybe_unused]] static const bool registered = InitCommonControlsEx(&kClasses);

  // Neighbours overlap by a pixel, so each must keep out of the others.
  Adopt(CreateWindowExW(extended_style, class_name, nullptr,
                        style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, ToPixels(bounds.left),
                        ToPixels(bounds.top), ToPixels(bounds.width), ToPixels(bounds.height),
                        parent.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr));
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()));
}

LRESULT Control::Send(UINT id, WPARAM wparam, LPARAM lparam) const noexcept {
  return SendMessageW(Handle(), id, wparam, lparam);
}

LRESULT Control::Send(UINT id, WPARAM wparam, const void* data) const noexcept {
  return Send(id, wparam, reinterpret_cast<LPARAM>(data));
}

void Control::SetRedraw(bool redraw) noexcept {
  Send(WM_SETREDRAW, redraw);
  if (redraw) {
    Invalidate();
  }
}

void Control::Invalidate() noexcept {
  if (Handle()) {  // A null handle would redraw the whole desktop.
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

int Control::TextHeight() {
  const Owned<HDC, DeleteDC> dc(CheckWin32(CreateCompatibleDC(nullptr), kFontFailure));
  SelectObject(dc.get(), MessageFont());
  TEXTMETRICW metrics{};
  CheckWin32(GetTextMetricsW(dc.get(), &metrics), kFontFailure);
  return metrics.tmHeight;
}

}  // namespace quistrel
