#pragma once

#include <windows.h>

#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace quistrel {

// The program's one exception: what could not be done, and the system's code for why.
class Error : public std::exception {
 public:
  Error(HRESULT code, std::wstring_view failure) : code_(code), failure_(failure) {}

  HRESULT Code() const noexcept { return code_; }

  // For the user: the failure, then the system's reason in the user's language.
  std::wstring Describe() const;

 private:
  HRESULT code_;
  std::wstring failure_;
};

// The calling thread's last error. Never a success code, even after a call that left none.
HRESULT LastError() noexcept;

// Throws unless `code` is a success. `failure` is a sentence for the user.
void Check(HRESULT code, std::wstring_view failure);

// Passes on the result of a Win32 call that signals failure by zero or null, or throws.
template <typename Result>
Result CheckWin32(Result result, std::wstring_view failure) {
  Check(result ? S_OK : LastError(), failure);
  return result;
}

// Runs a step that may fail without stopping its caller, and says how it went.
template <typename Step>
HRESULT Attempt(const Step& step) noexcept {
  try {
    step();
    return S_OK;
  } catch (const Error& error) {
    return error.Code();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace quistrel
