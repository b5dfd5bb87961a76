/*
 * Gives the tests their surroundings: waiting with a time limit, heap figures, child processes and
 * temporary folders. Eventually underlies the waits, both WaitFor and Process::ExitCode, and keeps
 * this thread's messages flowing meanwhile. Process and TempFolder undo in their destructors what
 * their constructors set up.
 */
#include "tests/support/system.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "common/error.h"
#include "common/folders.h"

namespace quistrel::test {
namespace {

constexpr DWORD kTimeLimitMs = 20'000;
constexpr DWORD kPollMs = 2;

std::string ToUtf8(const std::wstring& text) {
  // One UTF-16 unit takes at most 3 bytes, and a surrogate pair takes 4 for its two units, so this
  // is always enough. The resize then cuts it to the length used.
  std::string bytes(3 * text.size(), '\0');
  bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                   bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

// NOLINTNEXTLINE(misc-no-recursion): folders nest.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(WithoutLengthLimit(JoinPath(path, L"*")).c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    // The search handle is closed at the end of this block, before the folder itself is removed.
    const Owned<HANDLE, FindClose> owner(search);
    do {
      const std::wstring name = entry.cFileName;
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(WithoutLengthLimit(JoinPath(path, name)).c_str());
      } else if (name != L"." && name != L"..") {
        RemoveTree(JoinPath(path, name));
      }
    } while (FindNextFileW(search, &entry));
  }
  RemoveDirectoryW(WithoutLengthLimit(path).c_str());
}

}  // namespace

bool CheckTestPrefix() {
  const wchar_t* prefix = _wgetenv(L"WINECONFIGDIR");
  if (prefix && std::wstring_view(prefix).ends_with(LR"(\.wine\test)")) {
    return true;
  }
  std::fputs("Start this through scripts/test or scripts/bench.\n", stderr);
  return false;
}

// The condition is tested before the clock, so it gets at least one chance and may hold at once.
// It must return by itself, as the limit is looked at only between calls.
bool Eventually(const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + kTimeLimitMs;
  while (!condition()) {
    if (GetTickCount64() > deadline) {
      return false;
    }
    // Wakes early for a message, and after 2 ms in any case, since a condition may come true
    // without one.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      DispatchMessageW(&message);
    }
  }
  return true;
}

void WaitFor(const std::wstring& what, const std::function<bool()>& condition, Caller caller) {
  if (!Eventually(condition)) {
    throw std::runtime_error(std::string(caller.file_name()) + ":" + std::to_string(caller.line()) +
                             ": Gave up waiting for " + ToUtf8(what));
  }
}

HeapUse HeapInUse() {
  std::array<HANDLE, 64> heaps{};
  const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  HeapUse use;
  for (const HANDLE heap : std::span(heaps.data(), count)) {
    // The lock stops other threads from changing the heap during the walk. Nothing in the loop
    // allocates, so the count does not disturb itself.
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      // The walk also reports free ranges and the heap's own regions, which are not allocations.
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        ++use.blocks;
        use.bytes += entry.cbData;
      }
    }
    HeapUnlock(heap);
  }
  return use;
}

std::wstring BuiltFile(std::wstring_view name) {
  return JoinPath(ProgramFolder(), name);
}

Process::Process(const std::wstring& program, const std::wstring& arguments,
                 const std::wstring& folder) {
  // CreateProcessW may write to the command line, so it needs a string of its own. The quotes keep
  // a program path with spaces in one piece.
  std::wstring command = L'"' + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    // The error code is fetched before the message is built, as further calls could overwrite it.
    const HRESULT code = LastError();
    throw std::runtime_error(ToUtf8(Error(code, L"Cannot start " + program).Describe()));
  }
  const Owned<HANDLE, CloseHandle> thread(process.hThread);
  handle_.reset(process.hProcess);
  thread_ = process.dwThreadId;
}

// Termination only begins with the call. The wait lets the process release its files, so that a
// folder they lie in can be removed next. For a process that has already ended, both calls do
// nothing.
Process::~Process() {
  TerminateProcess(handle_.get(), ERROR_PROCESS_ABORTED);
  WaitForSingleObject(handle_.get(), kTimeLimitMs);
}

bool Process::IsRunning() const {
  return WaitForSingleObject(handle_.get(), 0) == WAIT_TIMEOUT;
}

// WM_QUIT goes to the first thread's queue, so that thread must run a message loop. If the process
// outlasts the wait, it goes on until the destructor ends it.
void Process::Quit() const {
  PostThreadMessageW(thread_, WM_QUIT, 0, 0);
  ExitCode();
}

std::optional<DWORD> Process::ExitCode() const {
  DWORD code = 0;
  // The handle tells whether the process has ended, since GetExitCodeProcess gives a running one
  // the code 259, which a program might also return. Polling keeps this thread open to messages
  // that the child sends it on its way out.
  if (Eventually([&] { return !IsRunning(); }) && GetExitCodeProcess(handle_.get(), &code)) {
    return code;
  }
  return std::nullopt;
}

TempFolder::TempFolder(std::wstring_view parent, std::wstring_view name)
    : path_(JoinPath(parent, name)) {
  RemoveTree(path_);  // What a run that crashed may have left.
  CheckWin32(CreateDirectoryW(path_.c_str(), nullptr), L"CreateDirectory");
}

TempFolder::~TempFolder() {
  // A process's current folder cannot be removed, and a test may have made this one current.
  SetCurrentDirectoryW(L"C:\\");
  RemoveTree(path_);
}

std::wstring TempFolder::AddFolder(std::wstring_view name, DWORD attributes) const {
  std::wstring path = JoinPath(path_, name);
  CheckWin32(CreateDirectoryW(WithoutLengthLimit(path).c_str(), nullptr), L"CreateDirectory");
  if (attributes) {
    CheckWin32(SetFileAttributesW(path.c_str(), attributes), L"SetFileAttributes");
  }
  return path;
}

std::wstring TempFolder::AddFile(std::wstring_view name, std::string_view content,
                                 DWORD attributes) const {
  std::wstring path = JoinPath(path_, name);
  // The attributes come with the creation, so even a read-only file can be filled through this
  // handle. It is closed on return, leaving the file free to open.
  const HANDLE file = CreateFileW(WithoutLengthLimit(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, attributes, nullptr);
  CheckWin32(file != INVALID_HANDLE_VALUE, L"CreateFile");
  const Owned<HANDLE, CloseHandle> owner(file);
  DWORD written = 0;
  CheckWin32(WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr),
             L"WriteFile");
  return path;
}

}  // namespace quistrel::test
