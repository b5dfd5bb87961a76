#include "controls/picture_box.h"

#include <commctrl.h>

namespace quistrel {
namespace {

constexpr int kBorder = 1;

}  // namespace

void PictureBox::Create(const Window& parent, const Bounds& bounds, WORD resource) {
  CreateChild(parent, WC_STATICW, bounds, WS_TABSTOP | SS_NOTIFY);
  const RECT box = ClientRect();
  picture_ = Picture::Load(resource).Scaled(box.right - 2 * kBorder, box.bottom - 2 * kBorder);
}

LRESULT PictureBox::OnMessage(const Message& message) {
  if (message.id != WM_PAINT) {
    return Control::OnMessage(message);
  }
  // A static control would turn WS_BORDER into a sunken edge, so the flat border is drawn here.
  const Painting painting(Handle());
  const RECT box = ClientRect();
  FrameRect(painting.Dc(), &box, GetSysColorBrush(COLOR_WINDOWTEXT));
  picture_.Draw(painting.Dc(), {kBorder, kBorder});
  return 0;
}

}  // namespace quistrel
