#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>

#include "automation/object.h"
#include "automation/variant.h"

namespace quistrel {

// A counted reference to an automation object of one interface, whose members are called by
// dispatch identifier. Every failure throws, a call through a null reference too.
//
// A call to another process lets window messages in while it waits.
class Reference {
 public:
  explicit Reference(const IID& interface_id) noexcept : interface_id_(interface_id) {}
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  // Queries for the interface. If this throws, the reference holds what it held.
  void Assign(const Object& object);
  void Reset() noexcept { object_.Reset(); }

  bool RefersTo(const Object& object) const noexcept;

  // Calls that ask for a result. A text goes by reference: it comes back as the server left it,
  // also from a call that fails.
  Variant Get(DISPID member) const;
  Variant Get(DISPID member, std::wstring& text) const;
  Variant Get(DISPID member, const Reference& object) const;

  // Calls that ask for none.
  void Call(DISPID member) const;
  void Call(DISPID member, DISPID argument_name, std::wstring& text) const;

  void Put(DISPID property, bool value) const;

 private:
  void InvokeWithText(DISPID member, DISPID* name, std::wstring& text, VARIANT* result) const;
  [[nodiscard]] HRESULT Invoke(DISPID member, WORD kind, VARIANT* argument, DISPID* name,
                               VARIANT* result) const noexcept;

  IID interface_id_;
  ComPtr<IDispatch> object_;
};

}  // namespace quistrel
