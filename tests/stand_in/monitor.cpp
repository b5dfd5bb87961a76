#include "tests/stand_in/monitor.h"

#include <utility>

namespace quistrel::stand_in {
namespace {

constexpr const wchar_t* kTitle = L"StandInCad monitor";

}  // namespace

Monitor::Monitor(Observer observer) : observer_(std::move(observer)) {
  Adopt(CreateWindowW(L"Static", kTitle, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

HRESULT Monitor::Notify(const std::wstring& event) {
  const HWND monitor = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, kTitle);
  if (!monitor) {
    return S_OK;
  }
  std::wstring text = event;
  // The object count rides in dwData and the sender's process in wParam. The length is in bytes
  // without a terminator: "put" makes 6, which OnMessage divides back into 3 characters.
  COPYDATASTRUCT data{static_cast<ULONG_PTR>(LiveObjects()),
                      static_cast<DWORD>(text.size() * sizeof(wchar_t)), text.data()};
  return static_cast<HRESULT>(
      SendMessageW(monitor, WM_COPYDATA, GetCurrentProcessId(), reinterpret_cast<LPARAM>(&data)));
}

LRESULT Monitor::OnMessage(const Message& message) {
  if (message.id != WM_COPYDATA) {
    return Window::OnMessage(message);
  }
  const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(message.lparam);
  // Both fields are set before the observer runs, so it can already ask for the process and count
  // of the event it is judging.
  process_ = static_cast<DWORD>(message.wparam);
  objects_ = static_cast<int>(data.dwData);
  return observer_({static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t)});
}

}  // namespace quistrel::stand_in
