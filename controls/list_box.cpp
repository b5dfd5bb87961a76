#include "controls/list_box.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

namespace quistrel {

void ListBox::CreateListBox(const Window& parent, const Bounds& bounds, DWORD style) {
  CreateChild(parent, WC_LISTBOXW, bounds,
              style | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
  entries_.clear();
}

void ListBox::Fill(std::vector<std::wstring> entries) {
  entries_ = std::move(entries);
  size_t bytes = 0;
  for (const std::wstring& entry : entries_) {
    bytes += (entry.size() + 1) * sizeof(wchar_t);
  }

  SetRedraw(false);
  Send(LB_RESETCONTENT);
  Send(LB_INITSTORAGE, entries_.size(), static_cast<LPARAM>(bytes));
  for (const std::wstring& entry : entries_) {
    if (Send(LB_ADDSTRING, 0, entry.c_str()) < 0) {
      break;  // With one missing, the indexes of all later entries would be off.
    }
  }
  SetRedraw(true);
}

std::optional<size_t> ListBox::Selection() const noexcept {
  const LRESULT index = Handle() ? Send(LB_GETCURSEL) : LB_ERR;
  return index == LB_ERR ? std::nullopt : std::optional<size_t>(index);
}

LRESULT ListBox::OnMessage(const Message& message) {
  // A list box would report a click on its blank part as one on the selected entry.
  if ((message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK) &&
      IsBelowEntries(GET_Y_LPARAM(message.lparam))) {
    SetFocus(Handle());
    return 0;
  }
  return Control::OnMessage(message);
}

bool ListBox::IsBelowEntries(int y) const noexcept {
  const LRESULT entries_from_top = Send(LB_GETCOUNT) - Send(LB_GETTOPINDEX);
  return y >= entries_from_top * Send(LB_GETITEMHEIGHT);
}

}  // namespace quistrel
