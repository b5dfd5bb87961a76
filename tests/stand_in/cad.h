#pragma once

// The objects of a stand-in for the CAD application's automation server.
//
// A part is a UTF-8 text file with a line "name = value" for each variable. A line "?" is an
// element of another interface, and a line "#" one that is not an object.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/object.h"

namespace quistrel::stand_in {

// Hears of everything that happens, as in "new: open C:\a.par", and decides how it goes: S_OK, a
// failure for the call to return, or one of the verdicts below.
//
//   create, documents, list documents, next document, open <path>, put <member>, variables,
//   list variables, next <position>, value <name>, name <name>, close, quit;
//   free <object>, when the last reference to it has gone;
//   bad call <member>, for a call of the wrong shape, which is refused.
using Observer = std::function<HRESULT(const std::wstring& event)>;

// The call succeeds with a result of no use: Null.
inline constexpr HRESULT kAnswerNull = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x200);
// The call succeeds with an object that lacks the expected interface and has no text form.
inline constexpr HRESULT kAnswerStranger = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x201);
// The open fails, and leaves ".moved" appended to the caller's path.
inline constexpr HRESULT kMovePath = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x202);
// The open gives a new object for a part that is already open.
inline constexpr HRESULT kAnswerFreshObject = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x203);
// The open succeeds, and meanwhile another document joins the collection.
inline constexpr HRESULT kOpenAnotherToo = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x204);

// A running application, with these parts open in it. Its events start with `name`.
Object NewApplication(const std::wstring& name, const Observer& observer,
                      const std::vector<std::wstring>& open_parts = {});

// Wine's stub gives every call from another process a place for a result, asked for or not, so a
// server of such calls cannot hold that against them.
void TolerateUnwantedResults();

// How many of the stand-in's objects exist in this process.
int LiveObjects();

// For its lifetime, answers COM's requests for a new instance with what `create` gives.
class ClassRegistration {
 public:
  ClassRegistration(DWORD context, DWORD use, std::function<Object()> create);
  ClassRegistration(const ClassRegistration&) = delete;
  ~ClassRegistration();

 private:
  DWORD cookie_ = 0;
};

// For its lifetime, makes an application the running instance.
class RunningRegistration {
 public:
  explicit RunningRegistration(const Object& application);
  RunningRegistration(const RunningRegistration&) = delete;
  ~RunningRegistration();

 private:
  DWORD cookie_ = 0;
};

}  // namespace quistrel::stand_in
