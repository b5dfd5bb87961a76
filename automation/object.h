#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

namespace quistrel {

using Microsoft::WRL::ComPtr;

// A counted reference to a COM object whose interface has not been checked.
using Object = ComPtr<IUnknown>;

// The instance of a class that is already running. Starts nothing. Null if there is none; throws
// if there may be one that cannot be reached.
Object GetRunningObject(const wchar_t* class_name);

// A new instance, as far as the server honours that: some hand out the one that is running.
Object CreateObject(const wchar_t* class_name);

// By COM's rule of identity; one object can have many different pointers.
bool IsSameObject(IUnknown* first, IUnknown* second) noexcept;

// Whether a call failed because there is no longer anybody to answer it.
bool IsServerGone(HRESULT code) noexcept;

// `Check` for calls to a server.
void CheckCall(HRESULT code);

// Throws if `object` is null or lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, const IID& iid) {
  ComPtr<Interface> result;
  CheckCall(object ? object->QueryInterface(iid, reinterpret_cast<void**>(result.GetAddressOf()))
                   : E_POINTER);
  return result;
}

}  // namespace quistrel
