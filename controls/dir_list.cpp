#include "controls/dir_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/error.h"
#include "common/folders.h"

namespace quistrel {
namespace {

// Lengths in pixels at 96 DPI.
constexpr int kGlyphSize = 16;
constexpr int kMargin = 2;
constexpr int kIndent = 7;

using Outline = std::array<POINT, 4>;
constexpr Outline kTab{{{1, 4}, {2, 2}, {6, 2}, {7, 4}}};
constexpr Outline kBody{{{1, 4}, {13, 4}, {13, 13}, {1, 13}}};
constexpr Outline kOpenFlap{{{4, 7}, {15, 7}, {13, 13}, {1, 13}}};
constexpr COLORREF kEdgeColor = RGB(176, 128, 24);
constexpr COLORREF kInsideColor = RGB(232, 178, 58);
constexpr COLORREF kOutsideColor = RGB(255, 222, 128);

void DrawShape(HDC dc, POINT origin, Outline outline, COLORREF color) {
  for (POINT& point : outline) {
    point = {origin.x + ScaleToScreen(point.x), origin.y + ScaleToScreen(point.y)};
  }
  SetDCBrushColor(dc, color);
  Polygon(dc, outline.data(), static_cast<int>(outline.size()));
}

void DrawFolderGlyph(HDC dc, POINT origin, bool open) {
  SelectObject(dc, GetStockObject(DC_BRUSH));
  SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, kEdgeColor);
  DrawShape(dc, origin, kTab, kInsideColor);
  DrawShape(dc, origin, kBody, open ? kInsideColor : kOutsideColor);
  if (open) {
    DrawShape(dc, origin, kOpenFlap, kOutsideColor);
  }
}

int TextColor(bool selected, bool enabled) {
  if (!enabled) {
    return COLOR_GRAYTEXT;
  }
  return selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
}

}  // namespace

void DirList::Create(const Window& parent, const Bounds& bounds) {
  CreateListBox(parent, bounds, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  Send(LB_SETITEMHEIGHT, 0, std::max(TextHeight(), ScaleToScreen(kGlyphSize)));
  path_ = CurrentFolder();
  Refresh();
}

void DirList::SetPath(const std::wstring& path) {
  const std::wstring folder = path == DriveOf(path) ? RootOf(path) : path;
  if (folder == path_) {
    return;
  }
  const std::wstring previous = path_;
  try {
    Display(folder, ListSubfolders(folder));
    Change();
  } catch (...) {
    path_ = previous;
    Refresh();  // Also drops the entry of a subfolder that has gone.
    throw;
  }
}

void DirList::Refresh() {
  std::vector<std::wstring> subfolders;
  Attempt([&] { subfolders = ListSubfolders(path_); });
  Display(path_, subfolders);
}

LRESULT DirList::OnMessage(const Message& message) {
  if (message.id == WM_GETDLGCODE && message.wparam == VK_RETURN) {
    return DLGC_WANTMESSAGE;
  }
  if (message.id == WM_CHAR && message.wparam == VK_RETURN) {
    OpenSelection();
    return 0;
  }
  return ListBox::OnMessage(message);
}

std::optional<LRESULT> DirList::OnReflected(const Message& message) {
  if (message.id == WM_COMMAND && HIWORD(message.wparam) == LBN_DBLCLK) {
    OpenSelection();
    return 0;
  }
  if (message.id == WM_DRAWITEM) {
    DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam));
    return TRUE;
  }
  return std::nullopt;
}

void DirList::Display(const std::wstring& folder, const std::vector<std::wstring>& subfolders) {
  std::vector<std::wstring> entries = SplitPath(folder);
  path_ = folder;
  depth_ = entries.size() - 1;
  entries.insert(entries.end(), subfolders.begin(), subfolders.end());
  Fill(std::move(entries));
  Send(LB_SETCURSEL, depth_);
  // The list is short: show one parent as the way up, and leave the rest to the subfolders.
  Send(LB_SETTOPINDEX, depth_ == 0 ? 0 : depth_ - 1);
}

void DirList::OpenSelection() {
  const std::optional<size_t> selection = Selection();
  if (!selection || *selection == depth_) {
    return;
  }
  if (*selection > depth_) {
    SetPath(JoinPath(path_, Entries().at(*selection)));
    return;
  }
  std::wstring parent = Entries().front();
  for (size_t level = 1; level <= *selection; ++level) {
    parent = JoinPath(parent, Entries().at(level));
  }
  SetPath(parent);
}

void DirList::DrawEntry(const DRAWITEMSTRUCT& item) const {
  if (item.itemID >= Entries().size()) {
    return;
  }
  const HDC dc = item.hDC;
  const int saved = SaveDC(dc);
  const ScopeExit restore([&] { RestoreDC(dc, saved); });

  const bool enabled = IsWindowEnabled(Handle());
  const bool selected = enabled && (item.itemState & ODS_SELECTED);
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

  // Deep in a tree the steps get smaller, so that the names keep most of the width.
  RECT rect = item.rcItem;
  const int levels = static_cast<int>(depth_) + 1;
  const int level = std::min(static_cast<int>(item.itemID), levels);
  const int deepest = std::min<int>(levels * ScaleToScreen(kIndent), (rect.right - rect.left) / 4);
  rect.left += ScaleToScreen(kMargin) + deepest * level / levels;

  const int glyph_size = ScaleToScreen(kGlyphSize);
  DrawFolderGlyph(dc, {rect.left, (rect.top + rect.bottom - glyph_size) / 2}, level < levels);
  rect.left += glyph_size + ScaleToScreen(kMargin);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(TextColor(selected, enabled)));
  DrawTextW(dc, Entries()[item.itemID].c_str(), -1, &rect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);

  if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) {
    DrawFocusRect(dc, &item.rcItem);
  }
}

}  // namespace quistrel
