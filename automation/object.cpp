#include "automation/object.h"

#include <objbase.h>
#include <oleauto.h>

#include "common/error.h"

namespace quistrel {
namespace {

CLSID ClassOf(const wchar_t* class_name) {
  CLSID id{};
  CheckCall(CLSIDFromProgID(class_name, &id));
  return id;
}

Object IdentityOf(IUnknown* object) noexcept {
  Object identity;
  Attempt([&] { identity = Query<IUnknown>(object, IID_IUnknown); });
  return identity;
}

}  // namespace

Object GetRunningObject(const wchar_t* class_name) {
  Object object;
  const HRESULT code = GetActiveObject(ClassOf(class_name), nullptr, &object);
  if (code != MK_E_UNAVAILABLE && !IsServerGone(code)) {
    CheckCall(code);
  }
  return object;
}

Object CreateObject(const wchar_t* class_name) {
  Object object;
  CheckCall(CoCreateInstance(ClassOf(class_name), nullptr, CLSCTX_SERVER, IID_IUnknown, &object));
  return object;
}

bool IsSameObject(IUnknown* first, IUnknown* second) noexcept {
  const Object identity = first && second ? IdentityOf(first) : nullptr;
  return identity && identity.Get() == IdentityOf(second).Get();
}

bool IsServerGone(HRESULT code) noexcept {
  if (code == RPC_E_SERVER_DIED || code == RPC_E_SERVER_DIED_DNE || code == RPC_E_DISCONNECTED) {
    return true;
  }
  return code == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE) ||
         code == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED) ||
         code == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED_DNE);
}

void CheckCall(HRESULT code) {
  Check(code, L"A call to an automation server failed.");
}

}  // namespace quistrel
