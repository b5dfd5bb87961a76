/*
 * Opens a document in a running server and copies its variables into a list view, through plain
 * IDispatch calls. Invoke makes a call and returns a VARIANT that the caller owns; Take turns such
 * a VARIANT into a smart pointer. ListBare chains the two from the application down to each
 * variable, and AddRow shows the result. The thread must have initialised COM, and the server must
 * already be running.
 */
#include "tests/bench/bare_listing.h"

#include <commctrl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include "tests/stand_in/identifiers.h"

namespace quistrel::test {
namespace {

using Microsoft::WRL::ComPtr;
using namespace stand_in;

VARIANT Invoke(const ComPtr<IDispatch>& object, DISPID member, VARIANT* argument = nullptr,
               DISPID* name = nullptr) {
  // The counts follow from the pointers: no argument gives 0 and 0, an argument 1 and 0, a named
  // one 1 and 1.
  DISPPARAMS arguments{argument, name, argument ? 1U : 0U, name ? 1U : 0U};
  VARIANT result{};
  object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                 &arguments, &result, nullptr, nullptr);
  return result;
}

// Uses up `value`, which must hold an object. QueryInterface adds a reference and VariantClear
// drops the old one, so the caller must not clear its own copy again. `iid` has to name an
// interface that derives from Interface.
template <typename Interface = IDispatch>
ComPtr<Interface> Take(VARIANT value, const IID& iid) {
  ComPtr<Interface> object;
  value.punkVal->QueryInterface(iid, &object);
  VariantClear(&value);
  return object;
}

void WalkDocuments(const ComPtr<IDispatch>& documents) {
  const auto walk = Take<IEnumVARIANT>(Invoke(documents, DISPID_NEWENUM), IID_IEnumVARIANT);
  for (VARIANT element{}; walk->Next(1, &element, nullptr) == S_OK;) {
    VariantClear(&element);
  }
}

void AddRow(HWND rows, int index, BSTR value, BSTR name) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = value;
  SendMessageW(rows, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  item.iSubItem = 1;
  item.pszText = name;
  SendMessageW(rows, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void ListBare(HWND rows, const wchar_t* path) {
  VARIANT element{};
  element.vt = VT_UNKNOWN;
  CLSID class_id{};
  CLSIDFromProgID(kClassName, &class_id);
  GetActiveObject(class_id, nullptr, &element.punkVal);
  const auto documents = Take(Invoke(Take(element, kApplication), 21), kDocuments);
  WalkDocuments(documents);

  // One string with two jobs: it carries the path in, and later receives each variable's value
  // through the same by-reference argument. Whatever it holds last is freed at the end.
  BSTR text = SysAllocString(path);
  VARIANT by_reference{};
  by_reference.vt = VT_BYREF | VT_BSTR;
  by_reference.pbstrVal = &text;
  const auto document = Take(Invoke(documents, 6, &by_reference), kDocument);
  WalkDocuments(documents);
  const auto variables = Take(Invoke(document, 8193), kVariables);
  const auto walk = Take<IEnumVARIANT>(Invoke(variables, DISPID_NEWENUM), IID_IEnumVARIANT);

  SendMessageW(rows, WM_SETREDRAW, FALSE, 0);
  SendMessageW(rows, LVM_DELETEALLITEMS, 0, 0);
  for (int index = 0; walk->Next(1, &element, nullptr) == S_OK; ++index) {
    const auto variable = Take(element, kVariable);
    // Names the argument as the member's first parameter, whose DISPID is 0.
    DISPID first = 0;
    Invoke(variable, 9, &by_reference, &first);
    VARIANT by_value{};
    by_value.vt = VT_DISPATCH;
    // Borrowed from `variable` without a new reference, so by_value must not be cleared.
    by_value.pdispVal = variable.Get();
    VARIANT name = Invoke(variables, 25, &by_value);
    AddRow(rows, index, text, name.bstrVal);
    VariantClear(&name);
  }
  SendMessageW(rows, WM_SETREDRAW, TRUE, 0);
  // Member numbers belong to their interface: this 6 is called on the document, the earlier one on
  // the collection.
  Invoke(document, 6);
  SysFreeString(text);
}

}  // namespace quistrel::test
