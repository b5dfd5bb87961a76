#pragma once

#include <windows.h>

#include <experimental/source_location>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/owners.h"

namespace quistrel::test {

using Texts = std::vector<std::wstring>;

// A helper that waits takes its caller as a last argument, so that giving up names the test's line.
// The standard's own type is beyond the Clang that lints this code.
using Caller = std::experimental::source_location;

// The tests and the benchmark overwrite folders and registry keys. Anywhere but in the Wine prefix
// that is made for them, this says so and gives false.
bool CheckTestPrefix();

// Handles this thread's messages until the condition holds. False if time runs out first.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// The same for a step of the set-up: throws if time runs out.
void WaitFor(const std::wstring& what, const std::function<bool()>& condition,
             Caller caller = Caller::current());

// Waits for `read` to give `expected`, and returns what it gave last, for an assertion to show.
template <typename Value, typename Read>
Value Settled(const Read& read, const Value& expected) {
  Value value{};
  std::ignore = Eventually([&] { return (value = read()) == expected; });
  return value;
}

#define EXPECT_SOON(actual, ...)                                                               \
  do {                                                                                         \
    const decltype(actual) expected = __VA_ARGS__;                                             \
    EXPECT_EQ(quistrel::test::Settled([&] { return actual; }, expected), expected) << #actual; \
  } while (false)

struct HeapUse {
  size_t blocks = 0;
  size_t bytes = 0;
};

// What is allocated on this process's heaps.
HeapUse HeapInUse();

// The path of an executable that was built beside this one.
std::wstring BuiltFile(std::wstring_view name);

// A child process, ended with this object if it is still running.
class Process {
 public:
  explicit Process(const std::wstring& program, const std::wstring& arguments = {},
                   const std::wstring& folder = L"C:\\");
  ~Process();

  DWORD Id() const { return GetProcessId(handle_.get()); }
  bool IsRunning() const;

  // Ends its message loop, and waits for the process to clean up after itself.
  void Quit() const;

  // Waits for the end. Nothing if that does not come.
  std::optional<DWORD> ExitCode() const;

 private:
  Owned<HANDLE, CloseHandle> handle_;
  DWORD thread_ = 0;
};

// A new, empty folder, removed with this object. Names given to it are relative, of any depth.
class TempFolder {
 public:
  explicit TempFolder(std::wstring_view parent = L"C:\\", std::wstring_view name = L"test");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::wstring& Path() const { return path_; }

  // These return the complete path.
  std::wstring AddFolder(std::wstring_view name, DWORD attributes = 0) const;
  std::wstring AddFile(std::wstring_view name, std::string_view content = {},
                       DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;

 private:
  std::wstring path_;
};

}  // namespace quistrel::test
