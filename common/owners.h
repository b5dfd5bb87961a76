#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace quistrel {

template <auto Free>
struct FreeWith {
  void operator()(auto handle) const noexcept { Free(handle); }
};

// The move-only owner of a system handle, as in `Owned<HFONT, DeleteObject>`. Null is the only
// empty value: test for INVALID_HANDLE_VALUE before adopting.
template <typename Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

// Runs an action, which must not throw, however the scope is left.
template <typename Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace quistrel
