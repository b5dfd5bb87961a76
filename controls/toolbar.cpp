/*
 * Builds a toolbar from a list of tagged buttons and reports a click as the button itself. Create
 * numbers the buttons in list order and keeps the list. Commands and tool tip requests come back
 * through OnReflected, which turns the number into an index into that same list. The list must
 * therefore keep its order for as long as the window lives.
 */
#include "controls/toolbar.h"

#include <commctrl.h>

#include <utility>

#include "common/error.h"

namespace quistrel {
namespace {

// The buttons' commands count up from here, clear of IDOK and its kin.
constexpr int kFirstCommand = 100;

}  // namespace

void Toolbar::Create(const Window& parent, const Bounds& bounds, const ImageList& images,
                     SIZE button_size, std::vector<Button> buttons) {
  CreateChild(parent, TOOLBARCLASSNAMEW, bounds,
              WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE);
  // Has to come before the first button is added, since it tells the control which layout of
  // TBBUTTON to expect.
  Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  Send(TB_SETIMAGELIST, 0, images.Handle());

  buttons_ = std::move(buttons);
  // The first button gets 100 and the second 101; OnReflected takes 100 off again, so 101 finds
  // buttons_[1].
  int command = kFirstCommand;
  for (const Button& button : buttons_) {
    TBBUTTON entry{};
    entry.iBitmap = images.IndexOf(button.tag);
    entry.idCommand = command++;
    entry.fsState = TBSTATE_ENABLED;
    // -1 stands for no label. A 0 would refer to the first string in the toolbar's own list.
    entry.iString = -1;
    CheckWin32(Send(TB_ADDBUTTONSW, 1, &entry), L"A toolbar button could not be added.");
  }
  Send(TB_SETBUTTONSIZE, 0,
       MAKELPARAM(ScaleToScreen(button_size.cx), ScaleToScreen(button_size.cy)));
}

LRESULT Toolbar::OnMessage(const Message& message) {
  if (message.id == WM_ENABLE) {
    // Left to itself, a disabled toolbar ignores clicks but looks as it did.
    for (size_t index = 0; index < buttons_.size(); ++index) {
      Send(TB_ENABLEBUTTON, kFirstCommand + index, message.wparam != 0);
    }
  }
  return Control::OnMessage(message);
}

std::optional<LRESULT> Toolbar::OnReflected(const Message& message) {
  if (message.id == WM_COMMAND) {
    ButtonClick(buttons_.at(LOWORD(message.wparam) - kFirstCommand));
    return 0;
  }
  if (message.id == WM_NOTIFY &&
      reinterpret_cast<const NMHDR*>(message.lparam)->code == TBN_GETINFOTIPW) {
    const auto* tip = reinterpret_cast<const NMTBGETINFOTIPW*>(message.lparam);
    // Copies into the control's buffer and cuts a tip that is too long, leaving room for the final
    // null.
    lstrcpynW(tip->pszText, buttons_.at(tip->iItem - kFirstCommand).tool_tip.c_str(),
              tip->cchTextMax);
    return 0;
  }
  return std::nullopt;
}

}  // namespace quistrel
