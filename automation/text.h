#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <string_view>

namespace quistrel {

// Copies a BSTR, which may be null.
std::wstring ToString(BSTR text);

// Owns a BSTR.
class Text {
 public:
  explicit Text(std::wstring_view text);
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() { SysFreeString(text_); }

  // An argument through which a server can read the text and put another in its place.
  VARIANT ByReference() noexcept;

  std::wstring Value() const { return ToString(text_); }

 private:
  BSTR text_;
};

}  // namespace quistrel
