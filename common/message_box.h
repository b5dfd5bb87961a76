#pragma once

#include <windows.h>

namespace quistrel {

// The main window's caption, and so the title of every message.
inline constexpr const wchar_t* kProgramCaption = L"Quistrel v1.0";

// Waits until the user dismisses the message. Other messages come in meanwhile, so `owner` may
// be gone on return.
void ShowMessage(HWND owner, const wchar_t* text) noexcept;

// Tells the user about the exception being handled. Call it only inside a catch block.
void ReportFailure(HWND owner) noexcept;

}  // namespace quistrel
