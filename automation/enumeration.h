#pragma once

#include <optional>

#include "automation/object.h"
#include "automation/reference.h"

namespace quistrel {

// One walk through an automation collection.
class Enumeration {
 public:
  // Throws if the collection gives no enumerator.
  explicit Enumeration(const Reference& collection);

  // The next element, null if that is not an object; nothing at the end. Throws if the
  // enumerator fails.
  std::optional<Object> Next();

 private:
  ComPtr<IEnumVARIANT> enumerator_;
};

// Whether the constructor's failure says that the collection cannot be enumerated at all, rather
// than that something went wrong this time.
bool IsNotEnumerable(HRESULT code) noexcept;

}  // namespace quistrel
