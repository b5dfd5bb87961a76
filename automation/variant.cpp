#include "automation/variant.h"

#include "automation/text.h"

namespace quistrel {

VARIANT* Variant::Receive() noexcept {
  VariantClear(&value_);
  return &value_;
}

std::wstring Variant::ToText() const {
  Variant text;
  // The header lacks the const; the source is only read.
  CheckCall(
      VariantChangeType(text.Receive(), const_cast<VARIANT*>(&value_), VARIANT_ALPHABOOL, VT_BSTR));
  return ToString(text.value_.bstrVal);
}

Object Variant::ToObject() const noexcept {
  switch (value_.vt) {
    case VT_DISPATCH:
      return value_.pdispVal;
    case VT_UNKNOWN:
      return value_.punkVal;
    default:
      return nullptr;
  }
}

}  // namespace quistrel
