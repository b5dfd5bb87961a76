#include "automation/enumeration.h"

#include "automation/variant.h"

namespace quistrel {

Enumeration::Enumeration(const Reference& collection) {
  const Object offered = collection.Get(DISPID_NEWENUM).ToObject();
  CheckCall(offered ? S_OK : E_NOINTERFACE);
  enumerator_ = Query<IEnumVARIANT>(offered.Get(), IID_IEnumVARIANT);
}

std::optional<Object> Enumeration::Next() {
  Variant element;
  ULONG fetched = 0;
  CheckCall(enumerator_->Next(1, element.Receive(), &fetched));
  if (fetched == 0) {
    return std::nullopt;
  }
  return element.ToObject();
}

bool IsNotEnumerable(HRESULT code) noexcept {
  return code == DISP_E_MEMBERNOTFOUND || code == DISP_E_UNKNOWNNAME || code == E_NOTIMPL ||
         code == E_NOINTERFACE;
}

}  // namespace quistrel
