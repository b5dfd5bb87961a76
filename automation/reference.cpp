#include "automation/reference.h"

#include "automation/text.h"

namespace quistrel {
namespace {

// Without a type library there is no telling a method from a property; the server picks.
constexpr WORD kMethodOrProperty = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

}  // namespace

void Reference::Assign(const Object& object) {
  object_ = Query<IDispatch>(object.Get(), interface_id_);
}

bool Reference::RefersTo(const Object& object) const noexcept {
  return IsSameObject(object_.Get(), object.Get());
}

Variant Reference::Get(DISPID member) const {
  Variant result;
  CheckCall(Invoke(member, kMethodOrProperty, nullptr, nullptr, result.Receive()));
  return result;
}

Variant Reference::Get(DISPID member, std::wstring& text) const {
  Variant result;
  InvokeWithText(member, nullptr, text, result.Receive());
  return result;
}

Variant Reference::Get(DISPID member, const Reference& object) const {
  VARIANT argument{};
  argument.vt = VT_DISPATCH;
  argument.pdispVal = object.object_.Get();
  Variant result;
  CheckCall(Invoke(member, kMethodOrProperty, &argument, nullptr, result.Receive()));
  return result;
}

void Reference::Call(DISPID member) const {
  CheckCall(Invoke(member, kMethodOrProperty, nullptr, nullptr, nullptr));
}

void Reference::Call(DISPID member, DISPID argument_name, std::wstring& text) const {
  InvokeWithText(member, &argument_name, text, nullptr);
}

void Reference::Put(DISPID property, bool value) const {
  VARIANT argument{};
  argument.vt = VT_BOOL;
  argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  DISPID name = DISPID_PROPERTYPUT;
  CheckCall(Invoke(property, DISPATCH_PROPERTYPUT, &argument, &name, nullptr));
}

void Reference::InvokeWithText(DISPID member, DISPID* name, std::wstring& text,
                               VARIANT* result) const {
  Text shared(text);
  VARIANT argument = shared.ByReference();
  const HRESULT code = Invoke(member, kMethodOrProperty, &argument, name, result);
  text = shared.Value();
  CheckCall(code);
}

HRESULT Reference::Invoke(DISPID member, WORD kind, VARIANT* argument, DISPID* name,
                          VARIANT* result) const noexcept {
  if (!object_) {
    return E_POINTER;
  }
  DISPPARAMS arguments{argument, name, argument ? 1U : 0U, name ? 1U : 0U};
  EXCEPINFO exception{};
  UINT faulty_argument = 0;
  const HRESULT code = object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &arguments,
                                       result, &exception, &faulty_argument);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return code;
}

}  // namespace quistrel
