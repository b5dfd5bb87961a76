#include "variable_listing/variable_listing.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "automation/enumeration.h"
#include "common/error.h"

namespace quistrel {
namespace {

struct Row {
  std::wstring strValue;
  std::wstring strName;
};

// The documents that are open in an application at one moment, as far as it tells.
class OpenDocuments {
 public:
  explicit OpenDocuments(const Reference& objDocuments) noexcept {
    bool started = false;
    const HRESULT result = Attempt([&] {
      Enumeration enumeration(objDocuments);
      started = true;
      while (const std::optional<Object> document = enumeration.Next()) {
        seen_.push_back(*document);
      }
    });
    complete_ = SUCCEEDED(result);
    enumerable_ = started || !IsNotEnumerable(result);
  }

  bool SawAny() const noexcept { return !seen_.empty(); }

  // Whether `objDoc` has joined the collection since that moment. Identity alone cannot tell, as a
  // server may hand out an open part as a fresh object.
  //
  // In doubt, no: a part left open costs the user a click, a part closed may cost their work. But
  // a server that never tells would be left with every part that is listed.
  bool HaveGained(const Reference& objDoc, const Reference& objDocuments) const noexcept {
    if (!enumerable_) {
      return true;
    }
    const auto may_be_it = [&](const Object& open) { return !open || objDoc.RefersTo(open); };
    if (!complete_ || std::any_of(seen_.begin(), seen_.end(), may_be_it)) {
      return false;
    }
    const OpenDocuments now(objDocuments);
    return now.complete_ && now.seen_.size() > seen_.size();
  }

 private:
  std::vector<Object> seen_;
  bool complete_ = false;
  bool enumerable_ = false;
};

// One conversation with the server. Each step is attempted on its own, so that whatever fails,
// the clean-up still happens.
class Listing {
 public:
  Listing(std::wstring& path, CadReferences& cad, VariableRows& rows)
      : path_(path), cad_(cad), rows_(rows) {}

  void Run() noexcept {
    ConnectAndOpen();
    if (application_is_ours_) {
      Attempt([&] { cad_.objApp.Put(DISPID_APP_SETTING_18, false); });
      Attempt([&] { cad_.objApp.Put(DISPID_APP_SETTING_59, false); });
    }

    Attempt([&] { cad_.objVariables.Assign(cad_.objDoc.Get(DISPID_DOC_VARIABLES).ToObject()); });
    Attempt([&] { rows_.Clear(); });
    WalkVariables();

    if (part_is_ours_) {
      Attempt([&] { cad_.objDoc.Call(DISPID_DOC_CLOSE); });
    }
    if (application_is_ours_) {
      Attempt([&] { cad_.objApp.Call(DISPID_APP_QUIT); });
    }
    cad_.objVariable.Reset();
    cad_.objVariables.Reset();
    cad_.objDoc.Reset();
    cad_.objApp.Reset();
  }

 private:
  // In the running application if possible, else in a new one.
  void ConnectAndOpen() noexcept {
    std::optional<Object> running;  // Null if none runs; nothing if there is no telling.
    const HRESULT first_try = Attempt([&] {
      running = GetRunningObject(kCadClassName);
      cad_.objApp.Assign(*running);
      OpenPart();
    });
    if (SUCCEEDED(first_try)) {
      return;
    }
    Attempt([&] {
      cad_.objApp.Assign(CreateObject(kCadClassName));
      // A server may hand out the user's instance as new. Ours is only what is known to differ.
      application_is_ours_ = running && !cad_.objApp.RefersTo(*running);
    });
    running.reset();
    Attempt([&] { OpenPart(); });
  }

  void OpenPart() {
    Reference objDocuments(kDocumentsInterface);
    objDocuments.Assign(cad_.objApp.Get(DISPID_APP_DOCUMENTS).ToObject());
    const OpenDocuments already_open(objDocuments);
    if (already_open.SawAny()) {
      application_is_ours_ = false;  // However new it seemed, somebody is working in it.
    }
    cad_.objDoc.Assign(objDocuments.Get(DISPID_DOCUMENTS_OPEN, path_).ToObject());
    part_is_ours_ = application_is_ours_ || already_open.HaveGained(cad_.objDoc, objDocuments);
  }

  void WalkVariables() noexcept {
    bool last_row_is_empty = false;
    const HRESULT result = Attempt([&] {
      enumeration_.emplace(cad_.objVariables);
      while (const std::optional<Object> element = enumeration_->Next()) {
        const Row row = ReadRow(*element);
        AddRow(row);
        last_row_is_empty = row.strValue.empty() && row.strName.empty();
      }
      enumeration_.reset();
    });
    // A server that dies takes the current variable with it; that row already marks the end.
    if (FAILED(result) && !(last_row_is_empty && IsServerGone(result))) {
      AddRow({});
    }
  }

  Row ReadRow(const Object& element) noexcept {
    Row row;
    if (FAILED(Attempt([&] { cad_.objVariable.Assign(element); }))) {
      return row;
    }
    Attempt([&] {
      std::wstring value;  // A call that fails may still have written to it.
      cad_.objVariable.Call(DISPID_VARIABLE_VALUE, kValueArgument, value);
      row.strValue = std::move(value);
    });
    Attempt([&] {
      row.strName = cad_.objVariables.Get(DISPID_VARIABLES_NAME, cad_.objVariable).ToText();
    });
    return row;
  }

  void AddRow(const Row& row) noexcept {
    Attempt([&] { rows_.Add(row.strValue, row.strName); });
  }

  std::wstring& path_;
  CadReferences& cad_;
  VariableRows& rows_;
  std::optional<Enumeration> enumeration_;  // One that broke off is the last to be released.
  bool application_is_ours_ = false;
  bool part_is_ours_ = false;
};

}  // namespace

void ListVariables(std::wstring& path, CadReferences& cad, VariableRows& rows) noexcept {
  Listing(path, cad, rows).Run();
}

}  // namespace quistrel
