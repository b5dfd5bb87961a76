#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "tests/support/system.h"
#include "tests/support/ui.h"

namespace quistrel::test {

inline constexpr const wchar_t* kMainClass = L"Quistrel.Form1";
inline constexpr const wchar_t* kHelpClass = L"Quistrel.frmHelp";
inline constexpr const wchar_t* kAboutClass = L"Quistrel.frmAbout";
inline constexpr const wchar_t* kMessageBoxClass = L"#32770";

// Waits until the process shows a window of that class and has made it the active one.
HWND AwaitWindow(DWORD process, const wchar_t* class_name, Caller caller = Caller::current());

// Waits for a message box, dismisses it, and gives its title and its text.
std::pair<std::wstring, std::wstring> TakeMessage(DWORD process, Caller caller = Caller::current());

// Dismisses the message box that `provoke` brings up in this process, and gives its text.
std::wstring MessageFrom(const std::function<void()>& provoke, Caller caller = Caller::current());

// The real Quistrel.exe, started in a folder and ready for input.
struct Program : Process, MainControls {
  explicit Program(const std::wstring& folder = L"C:\\",
                   const std::wstring& executable = BuiltFile(L"Quistrel.exe"),
                   Caller caller = Caller::current());

  bool Shows(const wchar_t* class_name) const { return !FindWindows(Id(), class_name).empty(); }
};

}  // namespace quistrel::test
