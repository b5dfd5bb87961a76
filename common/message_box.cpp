#include "common/message_box.h"

#include <string>

#include "common/error.h"

namespace quistrel {
namespace {

constexpr const wchar_t* kUnexpectedFailure = L"The action could not be completed.";

std::wstring DescribeCurrentException() {
  try {
    throw;
  } catch (const Error& error) {
    return error.Describe();
  } catch (...) {
    return Error(Attempt([] { throw; }), kUnexpectedFailure).Describe();
  }
}

}  // namespace

void ShowMessage(HWND owner, const wchar_t* text) noexcept {
  MessageBoxW(owner, text, kProgramCaption, MB_OK | MB_ICONINFORMATION);
}

void ReportFailure(HWND owner) noexcept {
  try {
    ShowMessage(owner, DescribeCurrentException().c_str());
  } catch (...) {
    ShowMessage(owner, kUnexpectedFailure);  // No memory even for the description.
  }
}

}  // namespace quistrel
