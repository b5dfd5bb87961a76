#include "controls/drive_list.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "common/folders.h"

namespace quistrel {

void DriveList::Create(const Window& parent, const Bounds& bounds) {
  CreateChild(parent, WC_COMBOBOXW, bounds, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);

  // A combo box takes its height from its font; only the height of its field can change that.
  constexpr auto kField = static_cast<WPARAM>(-1);
  const int field = TextHeight();
  Send(CB_SETITEMHEIGHT, kField, field);
  const int frame = ToPixels(Height()) - field;
  Send(CB_SETITEMHEIGHT, kField, ToPixels(bounds.height) - frame);

  first_drive_ = drive_ = DriveOf(CurrentFolder());
  Fill();
}

std::optional<LRESULT> DriveList::OnReflected(const Message& message) {
  if (message.id != WM_COMMAND) {
    return std::nullopt;
  }
  switch (HIWORD(message.wparam)) {
    case CBN_DROPDOWN:
      Fill();  // Drives come and go.
      break;
    case CBN_SELENDCANCEL:
      SelectDrive();
      break;
    case CBN_SELCHANGE:
    case CBN_CLOSEUP:
      // Moving through the open list must not wake every drive on the way.
      if (!Send(CB_GETDROPPEDSTATE)) {
        AcceptSelection();
      }
      break;
    default:
      break;
  }
  return 0;
}

void DriveList::Fill() {
  entries_ = ListDrives();
  for (const std::wstring& drive : {first_drive_, drive_}) {
    if (std::find(entries_.begin(), entries_.end(), drive) == entries_.end()) {
      entries_.push_back(drive);
    }
  }
  Send(CB_RESETCONTENT);
  for (const std::wstring& entry : entries_) {
    Send(CB_ADDSTRING, 0, entry.c_str());
  }
  SelectDrive();
}

void DriveList::SelectDrive() {
  Send(CB_SETCURSEL, std::find(entries_.begin(), entries_.end(), drive_) - entries_.begin());
}

void DriveList::AcceptSelection() {
  const LRESULT index = Send(CB_GETCURSEL);
  if (index == CB_ERR || entries_.at(index) == drive_) {
    return;
  }
  std::wstring previous = std::exchange(drive_, entries_.at(index));
  try {
    Change();
  } catch (...) {
    drive_ = std::move(previous);
    SelectDrive();
    throw;
  }
}

}  // namespace quistrel
