#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <utility>

#include "automation/object.h"

namespace quistrel {

// Owns a value that a server has handed over.
class Variant {
 public:
  Variant() = default;
  Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}
  Variant& operator=(Variant&&) = delete;
  ~Variant() { VariantClear(&value_); }

  // Empties the value and gives the place for a call to fill.
  VARIANT* Receive() noexcept;

  // Throws if the value has no text form.
  std::wstring ToText() const;

  // Null if the value is not an object.
  Object ToObject() const noexcept;

 private:
  VARIANT value_{};
};

}  // namespace quistrel
