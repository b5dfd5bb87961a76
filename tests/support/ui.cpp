/*
 * Lets a test look at and operate windows, mostly those of another process. Reading goes through
 * messages, through memory set up in the other process for the common controls, or through pixels
 * on the screen. Input comes in two kinds: Click, ClickEntry and Press imitate the mouse and
 * keyboard, while SendPick and SendDrivePick set a selection by message and then notify the
 * parent. MainControls finds the main window's controls once and reads their contents on request.
 */
#include "tests/support/ui.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "common/error.h"

namespace quistrel::test {
namespace {

constexpr int kLongestText = 8192;

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// A box holds left, top, width and height: a RECT of 10, 20, 110, 50 becomes 10, 20, 100, 30.
Box ToBox(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The system does not carry the common controls' messages between processes, so what they point
// to must lie in the control's own.
template <typename Value>
class Remote {
 public:
  // process_ is declared first, so it is open when the allocation needs it, and it is closed again
  // if the allocation throws.
  explicit Remote(HWND window)
      : process_(CheckWin32(OpenProcess(PROCESS_ALL_ACCESS, FALSE, ProcessOf(window)), L"Open")),
        address_(CheckWin32(
            VirtualAllocEx(process_.get(), nullptr, sizeof(Value), MEM_COMMIT, PAGE_READWRITE),
            L"Allocate")) {}
  // With MEM_RELEASE the size must be 0. The process handle is still open here, as members are
  // destroyed after this body.
  ~Remote() { VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE); }

  // Valid only inside the other process: it may be sent in a message, never dereferenced here.
  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }

  void Write(const Value& value) const {
    CheckWin32(WriteProcessMemory(process_.get(), address_, &value, sizeof value, nullptr),
               L"Write");
  }

  Value Read() const {
    Value value{};
    CheckWin32(ReadProcessMemory(process_.get(), address_, &value, sizeof value, nullptr), L"Read");
    return value;
  }

 private:
  Owned<HANDLE, CloseHandle> process_;
  void* address_;
};

// Sends a list view a message that fills an item or a column, and gives its text.
template <typename Request>
std::wstring Query(HWND list, UINT message, int index, Request& request) {
  // Two blocks are needed over there, one for the structure and one for the text that it points
  // to.
  const Remote<std::array<wchar_t, kLongestText>> text(list);
  const Remote<Request> remote(list);
  request.pszText = reinterpret_cast<wchar_t*>(text.Address());
  request.cchTextMax = kLongestText;
  remote.Write(request);
  SendMessageW(list, message, index, remote.Address());
  // The structure is read back as well, because the control fills in more than text; Columns takes
  // the width from it.
  request = remote.Read();
  return text.Read().data();
}

Texts EntriesOf(HWND list_box) {
  Texts entries;
  for (LRESULT index = 0; index < SendMessageW(list_box, LB_GETCOUNT, 0, 0); ++index) {
    std::array<wchar_t, kLongestText> text{};
    // The system does carry a list box's own messages between processes, so a local buffer will
    // do.
    SendMessageW(list_box, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    entries.emplace_back(text.data());
  }
  return entries;
}

// The whole text must match, case included, and the first of equal entries counts. A missing entry
// throws, so that no test goes on with a wrong index.
WPARAM IndexOf(HWND list_box, const std::wstring& entry) {
  const Texts entries = EntriesOf(list_box);
  const auto found = std::find(entries.begin(), entries.end(), entry);
  if (found == entries.end()) {
    throw std::runtime_error("The list has no such entry");
  }
  return found - entries.begin();
}

// Controls do not notify their parent of a change made by message, so this sends what the user's
// action would have. The control's id goes in the low word and the notification in the high one:
// id 5 with code 2 gives 0x00020005.
void Notify(HWND control, WORD notification) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), notification),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace

std::vector<HWND> FindWindows(DWORD process, const wchar_t* class_name) {
  std::vector<HWND> windows = Children(nullptr, class_name);
  std::erase_if(windows, [&](HWND window) {
    return ProcessOf(window) != process || !IsWindowVisible(window);
  });
  return windows;
}

// Each window found is where the next search starts. The result is in Z order, topmost first, and
// holds direct children only; with a null parent these are the top-level windows.
std::vector<HWND> Children(HWND parent, const wchar_t* class_name) {
  std::vector<HWND> children;
  for (HWND child = nullptr; (child = FindWindowExW(parent, child, class_name, nullptr));) {
    children.push_back(child);
  }
  return children;
}

std::wstring TextOf(HWND window) {
  std::array<wchar_t, kLongestText> text{};
  // GetWindowTextW would not fetch the text of a control in another process, but a sent WM_GETTEXT
  // does. Longer text is cut to 8191 characters and the terminator.
  SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

Box ScreenBox(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return ToBox(rect);
}

Box BoxInParent(HWND child) {
  const auto [left, top, width, height] = ScreenBox(child);
  POINT corner{left, top};
  // Only the corner is converted: a child at 110, 220 on the screen, in a client area that starts
  // at 100, 200, is at 10, 20. Its size stays.
  ScreenToClient(GetParent(child), &corner);
  return {corner.x, corner.y, width, height};
}

Box ClientBox(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return ToBox(rect);
}

// GetFocus knows only the calling thread's focus, so this asks the thread that owns the window.
// Null if nothing there has it.
HWND FocusIn(HWND window) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  return thread.hwndFocus;
}

// Reads the screen rather than the window, so the window must be uncovered at that point.
COLORREF ColorAt(HWND window, POINT point) {
  ClientToScreen(window, &point);
  const HDC screen = GetDC(nullptr);
  const ScopeExit release([&] { ReleaseDC(nullptr, screen); });
  return GetPixel(screen, point.x, point.y);
}

// Blue must exceed red by more than 100: RGB(0, 120, 215) passes, while white and the greys, with
// both equal, do not.
bool IsBlue(COLORREF color) {
  return GetBValue(color) > GetRValue(color) + 100;
}

// Green stands in for brightness, as it weighs most in it. Pure red or blue therefore counts as
// dark.
bool IsDark(COLORREF color) {
  return GetGValue(color) < 100;
}

// Looks along one row of pixels for both pure white and something dark, so a plain background of
// either kind is not taken for text.
bool ShowsText(HWND window, LONG y) {
  bool white = false;
  bool dark = false;
  for (LONG x = ClientBox(window)[2] - 1; x >= 0; --x) {
    const COLORREF color = ColorAt(window, {x, y});
    white = white || color == RGB(255, 255, 255);
    dark = dark || IsDark(color);
  }
  return white && dark;
}

// at() throws if a control is missing. The two list boxes share a class and are told apart only by
// their order, so a change in the form's Z order would swap them.
MainControls::MainControls(HWND form)
    : form1(form),
      lv1(Children(form, WC_LISTVIEWW).at(0)),
      toolbar1(Children(form, TOOLBARCLASSNAMEW).at(0)),
      drive1(Children(form, WC_COMBOBOXW).at(0)),
      dir1(Children(form, WC_LISTBOXW).at(0)),
      file1(Children(form, WC_LISTBOXW).at(1)) {}

std::wstring MainControls::Drive() const {
  return TextOf(drive1);
}

Texts MainControls::Folders() const {
  return EntriesOf(dir1);
}

Texts MainControls::Files() const {
  return EntriesOf(file1);
}

Rows MainControls::Variables() const {
  const auto cell = [&](int row, int column) {
    // Only the column is set here: the row travels in wParam, and Query adds the buffer. Column 0
    // is the item's own text.
    LVITEMW item{};
    item.iSubItem = column;
    return Query(lv1, LVM_GETITEMTEXTW, row, item);
  };
  Rows rows;
  for (int row = 0; row < SendMessageW(lv1, LVM_GETITEMCOUNT, 0, 0); ++row) {
    rows.emplace_back(cell(row, 0), cell(row, 1));
  }
  return rows;
}

std::vector<std::pair<std::wstring, int>> MainControls::Columns() const {
  // A list view has no message that counts its columns, but its header has one.
  const HWND header = Children(lv1, WC_HEADERW).at(0);
  std::vector<std::pair<std::wstring, int>> columns;
  for (int index = 0; index < SendMessageW(header, HDM_GETITEMCOUNT, 0, 0); ++index) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // A statement of its own, because Query also fills column.cx, and the order in which one
    // call's arguments are evaluated is not fixed.
    const std::wstring text = Query(lv1, LVM_GETCOLUMNW, index, column);
    columns.emplace_back(text, column.cx);
  }
  return columns;
}

std::vector<Box> MainControls::Buttons() const {
  const Remote<RECT> rect(toolbar1);
  std::vector<Box> buttons;
  // The number of boxes so far is the next button's index. Past the last button the message
  // returns 0, which ends the loop.
  while (SendMessageW(toolbar1, TB_GETITEMRECT, buttons.size(), rect.Address())) {
    buttons.push_back(ToBox(rect.Read()));
  }
  return buttons;
}

void MoveMouse(HWND window, POINT point) {
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
  // A relative move by nothing leaves the pointer in place but puts a mouse movement into the
  // input, as a real mouse would.
  mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void Click(HWND window, POINT point, int times) {
  MoveMouse(window, point);
  for (int click = 0; click < times; ++click) {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  }
}

void ClickEntry(HWND list_box, const std::wstring& entry, int times) {
  // Each time at another spot, so that separate clicks never merge into a double click.
  static int spot = 0;
  spot = (spot + 1) % 5;

  const WPARAM index = IndexOf(list_box, entry);
  // Scrolls first, since an entry out of view could not be clicked and its rectangle depends on
  // the scroll position.
  SendMessageW(list_box, LB_SETTOPINDEX, index, 0);
  RECT rect{};
  SendMessageW(list_box, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
  Click(list_box, {20 + 20 * spot, (rect.top + rect.bottom) / 2}, times);
}

void Press(std::initializer_list<BYTE> keys_together) {
  for (const BYTE key : keys_together) {
    keybd_event(key, 0, 0, 0);
  }
  // Keys are released in reverse, as a hand does it: Ctrl and A go Ctrl down, A down, A up, Ctrl
  // up.
  std::for_each(std::rbegin(keys_together), std::rend(keys_together),
                [](BYTE key) { keybd_event(key, 0, KEYEVENTF_KEYUP, 0); });
}

void SendPick(HWND list_box, const std::wstring& entry, WORD notification) {
  SendMessageW(list_box, LB_SETCURSEL, IndexOf(list_box, entry), 0);
  Notify(list_box, notification);
}

void SendDrivePick(HWND combo_box, const std::wstring& drive) {
  // Searches from the top for an entry that begins with this text in either case, so "c:" finds an
  // entry that goes on with a label.
  SendMessageW(combo_box, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(drive.c_str()));
  Notify(combo_box, CBN_SELCHANGE);
}

}  // namespace quistrel::test
