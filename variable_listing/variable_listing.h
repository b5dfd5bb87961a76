#pragma once

#include <string>

#include "automation/reference.h"
#include "variable_listing/cad_server.h"

namespace quistrel {

// The server's objects during a listing. Before and after one, all are null.
struct CadReferences {
  Reference objApp{kApplicationInterface};
  Reference objDoc{kDocumentInterface};
  Reference objVariables{kVariablesInterface};
  Reference objVariable{kVariableInterface};
};

// Where a listing puts its result. Either operation may throw; the listing goes on.
class VariableRows {
 public:
  virtual void Clear() = 0;
  virtual void Add(const std::wstring& value, const std::wstring& name) = 0;

 protected:
  ~VariableRows() = default;
};

// Replaces `rows` with the variables of the part at `path`, which the server may rewrite.
//
// Failure shows in the rows alone: an empty cell for a text that could not be read, an empty row
// for a variable or the rest of the list. A part without variables gives no row.
//
// It closes only a part that it opened, and changes and ends only an application that it started.
void ListVariables(std::wstring& path, CadReferences& cad, VariableRows& rows) noexcept;

}  // namespace quistrel
