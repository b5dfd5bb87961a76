#include "tests/support/program.h"

#include <commctrl.h>

#include <future>

namespace quistrel::test {

HWND AwaitWindow(DWORD process, const wchar_t* class_name) {
  HWND window = nullptr;
  WaitFor("an active window", [&] {
    const std::vector<HWND> windows = FindWindows(process, class_name);
    window = windows.empty() ? nullptr : windows.front();
    return window && GetForegroundWindow() == window && FocusIn(window);
  });
  SendMessageW(window, WM_NULL, 0, 0);
  return window;
}

std::pair<std::wstring, std::wstring> TakeMessage(DWORD process) {
  const HWND box = AwaitWindow(process, kMessageBoxClass);
  const HWND owner = GetWindow(box, GW_OWNER);
  std::pair message(TextOf(box), TextOf(Children(box, WC_STATICW).back()));
  PostMessageW(box, WM_CLOSE, 0, 0);
  WaitFor("the message box to close", [&] { return !IsWindow(box); });
  WaitFor("its owner", [&] { return !IsWindowVisible(owner) || GetForegroundWindow() == owner; });
  return message;
}

std::wstring MessageFrom(const std::function<void()>& provoke) {
  auto text = std::async(std::launch::async, [] { return TakeMessage(GetCurrentProcessId()); });
  provoke();
  return text.get().second;
}

Program::Program(const std::wstring& folder, const std::wstring& executable)
    : Process(executable, {}, folder), MainControls(AwaitWindow(Id(), kMainClass)) {}

}  // namespace quistrel::test
