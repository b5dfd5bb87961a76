#include "controls/picture_box.h"

#include <commctrl.h>

namespace quistrel {
namespace {

constexpr int kBorder = 1;

}  // namespace

void PictureBox::Create(const Window& parent, const Bounds& bounds, WORD resource) {
  CreateChild(parent, WC_STATICW, bounds, WS_TABSTOP | SS_OWNERDRAW | SS_NOTIFY);
  const RECT box = ClientRect();
  picture_ = Picture::Load(resource).Scaled(box.right - 2 * kBorder, box.bottom - 2 * kBorder);
}

std::optional<LRESULT> PictureBox::OnReflected(const Message& message) {
  if (message.id != WM_DRAWITEM) {
    return std::nullopt;
  }
  // A static control would turn WS_BORDER into a sunken edge, so the flat border is drawn here.
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam);
  FrameRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOWTEXT));
  picture_.Draw(item.hDC, {kBorder, kBorder});
  return TRUE;
}

}  // namespace quistrel
