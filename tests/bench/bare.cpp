// The benchmark's yardstick: Quistrel's controls and calls, with nothing around them.

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <array>

#include "tests/bench/bare_listing.h"

namespace {

// Both are set in wWinMain after the main window exists, and Procedure reads them only on WM_APP.
HWND rows = nullptr;
HWND files = nullptr;

// A new selection posts WM_APP, and that message does the listing. Both messages still go on to
// DefWindowProcW.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && HIWORD(wparam) == LBN_SELCHANGE) {
    // Posted, and with the list disabled, so that the driver's watching weighs on both alike.
    PostMessageW(window, WM_APP, 0, 0);
  } else if (message == WM_APP) {
    std::array<wchar_t, MAX_PATH> name{};
    std::array<wchar_t, MAX_PATH> path{};
    SendMessageW(files, LB_GETTEXT, SendMessageW(files, LB_GETCURSEL, 0, 0),
                 reinterpret_cast<LPARAM>(name.data()));
    // The list holds bare names from the current directory, so this gives the right path only
    // while that directory stays the same.
    GetFullPathNameW(name.data(), MAX_PATH, path.data(), nullptr);
    EnableWindow(rows, FALSE);
    quistrel::test::ListBare(rows, path.data());
    EnableWindow(rows, TRUE);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE program, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // Registers the list view and toolbar classes, without which their windows could not be created
  // below.
  InitCommonControls();
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = program;
  window_class.lpszClassName = L"Quistrel.Form1";  // So that one driver serves both programs.
  RegisterClassW(&window_class);
  const HWND window = CreateWindowW(window_class.lpszClassName, L"Bare", WS_CAPTION | WS_SYSMENU,
                                    100, 100, 326, 320, nullptr, nullptr, program, nullptr);
  // The controls get no identifier, so Procedure can tell a command only by its notification code.
  const auto add = [&](const wchar_t* name, DWORD style, int x, int y, int width, int height) {
    return CreateWindowW(name, nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width, height, window,
                         nullptr, program, nullptr);
  };
  rows = add(WC_LISTVIEWW, LVS_REPORT, 152, 47, 169, 229);
  add(TOOLBARCLASSNAMEW, 0, 0, 0, 320, 34);
  add(WC_COMBOBOXW, CBS_DROPDOWNLIST, 0, 48, 153, 21);
  // Without LBS_NOTIFY this list box does not tell its parent about selections, so they start no
  // listing.
  add(WC_LISTBOXW, 0, 0, 72, 153, 81);
  files = add(WC_LISTBOXW, LBS_NOTIFY, 0, 152, 153, 123);
  // Fills the list from the current directory, so the program has to be started in the folder with
  // the part files.
  SendMessageW(files, LB_DIR, 0, reinterpret_cast<LPARAM>(L"*.par"));
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 83;
  // Two columns, because ListBare writes the value into column 0 and the name into sub-item 1.
  for (const int index : {0, 1}) {
    SendMessageW(rows, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
  }
  ShowWindow(window, SW_SHOW);

  // GetMessageW returns 0 for WM_QUIT and -1 on failure; the comparison ends the loop on both.
  for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    DispatchMessageW(&message);
  }
  return 0;
}
