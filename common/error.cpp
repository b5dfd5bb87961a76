#include "common/error.h"

#include <shlwapi.h>

#include "common/owners.h"

namespace quistrel {
namespace {

std::wstring SystemReason(HRESULT code) {
  const DWORD message = HRESULT_FACILITY(code) == FACILITY_WIN32 ? HRESULT_CODE(code) : code;
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, message, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const Owned<wchar_t*, LocalFree> owner(text);
  if (!text) {
    return L"Error " + std::to_wstring(message) + L".";
  }
  StrTrimW(text, L" \r\n");
  return text;
}

}  // namespace

std::wstring Error::Describe() const {
  return failure_ + L"\n\n" + SystemReason(code_);
}

HRESULT LastError() noexcept {
  const DWORD code = GetLastError();
  return code == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(code);
}

void Check(HRESULT code, std::wstring_view failure) {
  if (FAILED(code)) {
    throw Error(code, failure);
  }
}

}  // namespace quistrel
