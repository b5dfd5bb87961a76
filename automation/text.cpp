#include "automation/text.h"

#include <new>

namespace quistrel {

std::wstring ToString(BSTR text) {
  return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

Text::Text(std::wstring_view text)
    : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
  if (!text_) {
    throw std::bad_alloc();
  }
}

VARIANT Text::ByReference() noexcept {
  VARIANT argument{};
  argument.vt = VT_BYREF | VT_BSTR;
  argument.pbstrVal = &text_;
  return argument;
}

}  // namespace quistrel
