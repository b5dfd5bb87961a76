#include "secondary_windows/frm_help.h"

#include <utility>

#include "resources/resource_ids.h"

namespace quistrel {
namespace {

constexpr Size kClientSize{6495, 6015};

}  // namespace

frmHelp::frmHelp(std::function<void()> show_main_window)
    : Form({L"Quistrel.frmHelp", L"Form2", Frame::kNone, kClientSize}),
      show_main_window_(std::move(show_main_window)) {}

void frmHelp::CreateControls() {
  const RECT client = ClientRect();
  picture_ = Picture::Load(IDB_HELP_PAGE).Scaled(client.right, client.bottom);
}

void frmHelp::Paint(HDC dc) noexcept {
  picture_.Draw(dc, {0, 0});
}

void frmHelp::Load() {
  CenterOnScreen(*this);
}

void frmHelp::Click() {
  Unload();
  show_main_window_();
}

// However it closes, the main window must come back, or the program would live on unseen.
void frmHelp::Close() {
  Click();
}

}  // namespace quistrel
