/*
 * Drives a list view through its window messages and turns a refused change into an error. The
 * window must exist before columns or rows are added. AddItem returns the row number that
 * SetSubItem needs, and Clear makes such numbers void.
 */
#include "controls/list_view.h"

#include "common/error.h"

namespace quistrel {
namespace {

void CheckAccepted(bool accepted) {
  Check(accepted ? S_OK : E_FAIL, L"The list could not be changed.");
}

}  // namespace

void ListView::Create(const Window& parent, const Bounds& bounds) {
  // No view style is named, which means icon view, so the columns show only after SetView.
  CreateChild(parent, WC_LISTVIEWW, bounds,
              WS_TABSTOP | WS_BORDER | LVS_SINGLESEL | LVS_NOSORTHEADER);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
       LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
}

void ListView::SetView(View view) {
  CheckAccepted(Send(LVM_SETVIEW, static_cast<WPARAM>(view)) != -1);
}

void ListView::AddColumn(int position, std::wstring text, double width_in_twips) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = text.data();
  // Rounded down: columns that fit in twips must not bring a scroll bar in pixels.
  column.cx = static_cast<int>(width_in_twips / TwipsPerPixel());
  // Positions count from 1 but the control's columns from 0: position 1 goes in as 0.
  CheckAccepted(Send(LVM_INSERTCOLUMNW, position - 1, &column) != -1);
}

ListView::Item ListView::AddItem(std::wstring text) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // The count is the index after the last row: with rows 0 to 2, the new one asks for 3.
  item.iItem = static_cast<int>(Send(LVM_GETITEMCOUNT));
  item.pszText = text.data();
  const LRESULT index = Send(LVM_INSERTITEMW, 0, &item);
  CheckAccepted(index != -1);
  return static_cast<Item>(index);
}

void ListView::SetSubItem(Item item, int sub_item, std::wstring text) {
  LVITEMW cell{};
  cell.iSubItem = sub_item;
  cell.pszText = text.data();
  CheckAccepted(Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), &cell));
}

void ListView::Clear() {
  CheckAccepted(Send(LVM_DELETEALLITEMS));
}

}  // namespace quistrel
