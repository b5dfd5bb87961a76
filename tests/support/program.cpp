/*
 * Starts the real program for a test and waits for its windows and message boxes. AwaitWindow is
 * the common step: Program uses it to find the main window, TakeMessage to find a box, and
 * MessageFrom runs TakeMessage beside the code that raises one.
 */
#include "tests/support/program.h"

#include <commctrl.h>

#include <future>

namespace quistrel::test {

HWND AwaitWindow(DWORD process, const wchar_t* class_name, Caller caller) {
  HWND window = nullptr;
  const auto is_active = [&] {
    const std::vector<HWND> windows = FindWindows(process, class_name);
    window = windows.empty() ? nullptr : windows.front();
    // The focus is checked as well, since keys pressed before a control has it would go astray.
    return window && GetForegroundWindow() == window && FocusIn(window);
  };
  WaitFor(L"an active window of class " + std::wstring(class_name), is_active, caller);
  // A sent message returns only once the window's thread has handled it, so the window is
  // responding by then.
  SendMessageW(window, WM_NULL, 0, 0);
  return window;
}

std::pair<std::wstring, std::wstring> TakeMessage(DWORD process, Caller caller) {
  const HWND box = AwaitWindow(process, kMessageBoxClass, caller);
  const HWND owner = GetWindow(box, GW_OWNER);
  // An icon is a static control too and comes before the text, hence the last one.
  std::pair message(TextOf(box), TextOf(Children(box, WC_STATICW).back()));
  PostMessageW(box, WM_CLOSE, 0, 0);
  const auto is_over = [&] {
    // A box without a visible owner is over as soon as it is gone. Otherwise the owner must be
    // active again, or the test's next input could miss it.
    return !IsWindow(box) && (!IsWindowVisible(owner) || GetForegroundWindow() == owner);
  };
  WaitFor(L"the message box to hand back to its owner", is_over, caller);
  return message;
}

std::wstring MessageFrom(const std::function<void()>& provoke, Caller caller) {
  // A message box keeps provoke from returning until it is dismissed, so another thread has to do
  // that. If it gives up, get() rethrows its exception here.
  auto text = std::async(std::launch::async, TakeMessage, GetCurrentProcessId(), caller);
  provoke();
  return text.get().second;
}

// The bases are built in this order, as the wait needs the process's Id. If the window never
// comes, the exception destroys the Process base, which ends the program.
Program::Program(const std::wstring& folder, const std::wstring& executable, Caller caller)
    : Process(executable, {}, folder), MainControls(AwaitWindow(Id(), kMainClass, caller)) {}

}  // namespace quistrel::test
