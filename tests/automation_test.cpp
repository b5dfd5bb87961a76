#include <windows.h>

#include <objbase.h>

#include <gmock/gmock.h>

#include "automation/apartment.h"
#include "automation/object.h"
#include "automation/reference.h"
#include "common/error.h"
#include "tests/stand_in/cad.h"
#include "tests/stand_in/identifiers.h"
#include "tests/support/system.h"

namespace quistrel::test {
namespace {

// Wine never makes a server answer "retry later", so the filter is asked directly.
TEST(Apartment, WaitsAMinuteForABusyServerAndNotForOneThatRefuses) {
  const Apartment apartment;
  ComPtr<IMessageFilter> filter;
  // Registering null takes the apartment's filter out and hands it over, so the test can call it
  // without a server.
  ASSERT_EQ(CoRegisterMessageFilter(nullptr, &filter), S_OK);
  ASSERT_TRUE(filter);
  // COM reads an answer of 100 or more as milliseconds to wait before the next try, and -1 as
  // giving up. The two waits are the ends of the range that still retries: 59,999 does, 60,000
  // does not.
  for (const DWORD waited_ms : {0, 59'999}) {
    EXPECT_THAT(filter->RetryRejectedCall(nullptr, waited_ms, SERVERCALL_RETRYLATER),
                ::testing::AllOf(::testing::Ge(100U), ::testing::Le(1000U)));
  }
  constexpr auto kGiveUp = static_cast<DWORD>(-1);
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 60'000, SERVERCALL_RETRYLATER), kGiveUp);
  EXPECT_EQ(filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), kGiveUp);
  for (const DWORD waited_ms : {0, 3'600'000}) {
    EXPECT_EQ(filter->MessagePending(nullptr, waited_ms, PENDINGTYPE_TOPLEVEL),
              PENDINGMSG_WAITDEFPROCESS);
  }
}

TEST(Reference, FreesTheTextsOfAnException) {
  Reference application(stand_in::kApplication);
  application.Assign(stand_in::NewApplication(L"", [](auto&) { return DISP_E_EXCEPTION; }));
  const auto blocks_after = [&](int calls) {
    while (calls-- > 0) {
      EXPECT_EQ(Attempt([&] { application.Get(21); }), DISP_E_EXCEPTION);
    }
    return HeapInUse().blocks;
  };
  // The first ten calls let one-time allocations settle. A single block leaked per call would then
  // add 1000, far over the 100 allowed for noise.
  const size_t before = blocks_after(10);
  EXPECT_LT(blocks_after(1000), before + 100);
}

TEST(StandIn, RefusesCallsOfTheWrongShape) {
  Reference application(stand_in::kApplication);
  // The handler agrees to everything, so the errors below do not come from its answer.
  application.Assign(stand_in::NewApplication(L"", [](auto&) { return S_OK; }));
  EXPECT_NO_THROW(application.Put(18, false));
  EXPECT_THROW(application.Put(18, true), Error);
  EXPECT_THROW(application.Call(21), Error);
  EXPECT_THROW(application.Get(40), Error);
  EXPECT_THROW(application.Get(21, application), Error);
}

TEST(StandIn, NeverReplacesAnotherServer) {
  constexpr const wchar_t* kKey = L"SolidEdge.Application\\CLSID";
  constexpr const wchar_t* kOther = L"{11111111-2222-3333-4444-555555555555}";
  ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, kKey, REG_SZ, kOther, 0), ERROR_SUCCESS);
  // Set up once the key exists, so that the key goes even when a later assertion leaves the test
  // early.
  const ScopeExit remove([] { RegDeleteTreeW(HKEY_CLASSES_ROOT, stand_in::kClassName); });

  EXPECT_EQ(Process(BuiltFile(L"StandInCad.exe"), L"/register").ExitCode(), 1U);
  CLSID registered{};
  ASSERT_EQ(CLSIDFromProgID(stand_in::kClassName, &registered), S_OK);
  EXPECT_TRUE(registered == stand_in::ParseGuid(kOther));
}

}  // namespace
}  // namespace quistrel::test
