#include "automation/apartment.h"

#include <windows.h>

#include <objbase.h>

#include "common/error.h"

namespace quistrel {
namespace {

// Its one instance lives as long as the program, so it counts no references.
class RetryFilter final : public IMessageFilter {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) noexcept override {
    const bool known = iid == IID_IUnknown || iid == IID_IMessageFilter;
    *object = known ? this : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() noexcept override { return 1; }
  STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }

  STDMETHODIMP_(DWORD)
  HandleInComingCall(DWORD /*type*/, HTASK /*caller*/, DWORD /*elapsed*/,
                     INTERFACEINFO* /*call*/) noexcept override {
    return SERVERCALL_ISHANDLED;
  }

  STDMETHODIMP_(DWORD)
  RetryRejectedCall(HTASK /*callee*/, DWORD elapsed_ms, DWORD answer) noexcept override {
    constexpr DWORD kPatienceMs = 60'000;
    constexpr DWORD kPauseMs = 100;  // COM takes anything less for "at once".
    constexpr auto kGiveUp = static_cast<DWORD>(-1);
    return answer == SERVERCALL_RETRYLATER && elapsed_ms < kPatienceMs ? kPauseMs : kGiveUp;
  }

  STDMETHODIMP_(DWORD)
  MessagePending(HTASK /*callee*/, DWORD /*elapsed*/, DWORD /*type*/) noexcept override {
    return PENDINGMSG_WAITDEFPROCESS;
  }
};

}  // namespace

Apartment::Apartment() {
  constexpr const wchar_t* kFailure = L"COM could not be started.";
  Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE), kFailure);
  static RetryFilter filter;
  if (const HRESULT result = CoRegisterMessageFilter(&filter, nullptr); FAILED(result)) {
    CoUninitialize();
    throw Error(result, kFailure);
  }
}

Apartment::~Apartment() {
  CoRegisterMessageFilter(nullptr, nullptr);
  CoUninitialize();
}

}  // namespace quistrel
