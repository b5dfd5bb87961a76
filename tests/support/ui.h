#pragma once

// Reads and operates windows of any process, as a user would.

#include <windows.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/system.h"

namespace quistrel::test {

using Row = std::pair<std::wstring, std::wstring>;
using Rows = std::vector<Row>;

// Left, top, width and height, in pixels.
using Box = std::array<LONG, 4>;

// A process's visible top-level windows of one class.
std::vector<HWND> FindWindows(DWORD process, const wchar_t* class_name);
std::vector<HWND> Children(HWND parent, const wchar_t* class_name);

std::wstring TextOf(HWND window);
Box ScreenBox(HWND window);
Box BoxInParent(HWND child);
Box ClientBox(HWND window);
HWND FocusIn(HWND window);

// As the screen shows it, at a point of the window's client area.
COLORREF ColorAt(HWND window, POINT point);
bool IsBlue(COLORREF color);
bool IsDark(COLORREF color);

// Whether the screen shows dark on white along that line of the window's client area.
bool ShowsText(HWND window, LONG y);

// Points on the toolbar.
inline constexpr POINT kSaveButton{17, 17};
inline constexpr POINT kHelpButton{52, 17};

// The controls of a main window.
struct MainControls {
  explicit MainControls(HWND form);

  std::wstring Drive() const;
  Texts Folders() const;
  Texts Files() const;
  Rows Variables() const;
  std::vector<std::pair<std::wstring, int>> Columns() const;
  std::vector<Box> Buttons() const;

  HWND form1;
  HWND lv1;
  HWND toolbar1;
  HWND drive1;
  HWND dir1;
  HWND file1;
};

// Real input. It is queued, so wait for its effect; to show that it has none, follow it with input
// that has one.
void MoveMouse(HWND window, POINT point);
void Click(HWND window, POINT point, int times = 1);
void ClickEntry(HWND list_box, const std::wstring& entry, int times = 1);
void Press(std::initializer_list<BYTE> keys_together);

// What a control and its parent see when the user picks an entry, but sent, so that it gets
// in while the program waits for a call. It has been handled on return, except that a file's
// listing starts only when the program next reads its queue.
void SendPick(HWND list_box, const std::wstring& entry, WORD notification = LBN_SELCHANGE);
void SendDrivePick(HWND combo_box, const std::wstring& drive);

}  // namespace quistrel::test
