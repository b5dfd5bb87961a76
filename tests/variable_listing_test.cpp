// The listing against the stand-in's objects in this process.

#include "variable_listing/variable_listing.h"

#include <optional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "automation/apartment.h"
#include "tests/stand_in/registration.h"
#include "tests/support/script.h"
#include "tests/support/ui.h"

namespace quistrel::test {
namespace {

using stand_in::kAnswerFreshObject;
using stand_in::kAnswerNull;
using stand_in::kAnswerStranger;
using stand_in::kOpenAnotherToo;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPart = "a = 1\nb = 2\nc = 3\n";
// A row holds the value first and the name second, the reverse of the part's text: the line "a =
// 1" is expected as {"1", "a"}.
const Row kA{L"1", L"a"};
const Row kB{L"2", L"b"};
const Row kC{L"3", L"c"};
const Row kEmpty;
const Rows kAll{kA, kB, kC};

const Texts kWholeCleanUp{L"new: put 18", L"new: put 59", L"new: close", L"new: quit"};
// Expected when the listing started the application but got no part open: the settings are put and
// the application quits, yet there is nothing to close.
const Texts kNoClose{L"new: put 18", L"new: put 59", L"new: quit"};

struct RecordedRows final : VariableRows {
  void Clear() override { rows.clear(); }
  void Add(const std::wstring& value, const std::wstring& name) override {
    // While refused_name is unset it equals no name, so every row is taken.
    if (name == refused_name) {
      throw std::runtime_error("The list is full");
    }
    rows.emplace_back(value, name);
  }

  // Starts with a row that no part contains, so a listing that did not clear the rows first would
  // fail the comparison.
  Rows rows{{L"old value", L"old name"}};
  std::optional<std::wstring> refused_name;
};

// The user's own application.
enum User {
  kAbsent,
  kIdle,         // Without a document.
  kWorking,      // On another part.
  kEditingPart,  // On the very part that is listed.
  kUnreachable,  // Working, but attaching fails.
};

// What asking for a new instance gives.
enum Created {
  kNew,
  kSame,          // The user's.
  kUnregistered,  // The user's, which is not registered as running.
  kDisguised,     // The user's, as a fresh object.
};

// Tests fill this by position as well as by name, so the order of the fields matters to them.
struct Scenario {
  User user = kAbsent;
  Created created = kNew;
  Faults faults = {};
  const char* part = kPart;
};

class VariableListing : public ::testing::Test {
 protected:
  VariableListing() { stand_in::RegisterServer(); }

  // Gives the rows. Whatever happens, nothing of the server may stay referenced.
  Rows List(const Scenario& scenario) {
    // A test may list many scenarios through one fixture. Replacing the whole script keeps the
    // events and unused faults of one run out of the next.
    script = {scenario.faults, {}, {}};
    path = folder.AddFile(L"p.par", scenario.part);
    // Declared outside the block below, so it is still alive when the objects are counted. The
    // count reaches zero only if ListVariables itself has reset these references; their
    // destructors have not run yet.
    CadReferences cad;
    {
      Object user;
      std::optional<stand_in::RunningRegistration> running;
      Texts open;
      if (scenario.user != kAbsent) {
        if (scenario.user != kIdle) {
          open = {folder.AddFile(L"a.par"), folder.AddFile(L"z.par")};
        }
        if (scenario.user == kEditingPart) {
          // The listed part joins the two others, so an application in this state has three
          // documents open before the listing begins.
          open.push_back(path);
        }
        user = stand_in::NewApplication(L"user", script.Observer(), open);
        // An unregistered application cannot be found as the running one. The listing then meets
        // it only as the answer to its request for a new instance.
        if (scenario.created != kUnregistered) {
          running.emplace(user);
        }
        if (scenario.user == kUnreachable) {
          CoDisconnectObject(user.Get(), 0);
        }
      }
      // The factory uses `user` and `open` by reference. It is declared after them, so it is
      // destroyed before they are.
      const stand_in::ClassRegistration creatable(CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, [&] {
        CheckCall(script.Observer()(L"create"));
        if (scenario.created == kDisguised) {
          // A separate object with the user's label and documents. Comparing identities with the
          // running application finds a difference, so only the open documents can reveal that
          // somebody is working in it.
          return stand_in::NewApplication(L"user", script.Observer(), open);
        }
        return scenario.created == kNew ? stand_in::NewApplication(L"new", script.Observer())
                                        : user;
      });
      ListVariables(path, cad, list);
    }
    EXPECT_EQ(stand_in::LiveObjects(), 0);
    // Faults are used up as they strike. One left over means that the run did not reach its event,
    // and the case would have tested nothing.
    EXPECT_THAT(script.faults, IsEmpty()) << "A fault never struck";
    return list.rows;
  }

  // Stays the first member: members are destroyed in reverse order, so the apartment outlasts the
  // rest of the fixture.
  Apartment apartment;
  TempFolder folder;
  Script script;
  RecordedRows list;
  std::wstring path;
};

constexpr const wchar_t* kUserOpens = LR"(user: open C:\test\p.par)";
constexpr const wchar_t* kNewOpens = LR"(new: open C:\test\p.par)";

// The event goes well until it happens for the `count`th time.
Faults FailsAt(size_t count, const wchar_t* event) {
  // Must hold several entries for one event, since the loop counts on the size growing each time.
  // A count of 3 gives S_OK, S_OK, E_NOTIMPL.
  Faults faults;
  while (faults.size() < count) {
    faults.emplace(event, faults.size() + 1 < count ? S_OK : E_NOTIMPL);
  }
  return faults;
}

// Variable a is freed after "next 2" because objVariable holds it until b is assigned. Variable b
// has no successor, so it stays referenced until the final resets, which follow close and quit.
TEST_F(VariableListing, CallsAndReleasesInOrder) {
  EXPECT_THAT(List({.part = "a = 1\nb = 2\n"}), ElementsAre(kA, kB));
  EXPECT_THAT(
      script.events,
      ElementsAre(L"create", L"new: documents", L"new: list documents", L"new: next document",
                  L"new: free enumerator", kNewOpens, L"new: free documents", L"new: put 18",
                  L"new: put 59", L"new: variables", L"new: list variables", L"new: next 1",
                  L"new: value a", L"new: name a", L"new: next 2", L"new: free variable a",
                  L"new: value b", L"new: name b", L"new: next 3", L"new: free enumerator",
                  L"new: close", L"new: quit", L"new: free variable b", L"new: free variables",
                  L"new: free document", L"new: free application"));
}

// A broken enumeration adds one empty row for the rest of the list, even after an unreadable
// variable: "a = 1", "?" and a failing third step give a and two empty rows. If the server has
// died, the empty row of the current variable already marks the end, so the last case gives a and
// just one.
TEST_F(VariableListing, ShowsEachFailureInItsOwnRowOrCell) {
  const struct {
    Faults faults;
    Rows rows;
    const char* part = kPart;
  } cases[] = {
      {{}, {}, ""},
      {{{L"new: put 18", E_FAIL}, {L"new: put 59", E_FAIL}, {L"new: close", E_FAIL}}, kAll},
      {{{L"new: quit", DISP_E_EXCEPTION}}, kAll},
      {{{L"new: variables", DISP_E_EXCEPTION}}, {kEmpty}},
      {{{L"new: variables", kAnswerStranger}}, {kEmpty}},
      {{{L"new: list variables", DISP_E_MEMBERNOTFOUND}}, {kEmpty}},
      {{{L"new: list variables", kAnswerNull}}, {kEmpty}},
      {{{L"new: value b", DISP_E_EXCEPTION}}, {kA, {L"", L"b"}, kC}},
      {{{L"new: name b", E_FAIL}}, {kA, {L"2", L""}, kC}},
      {{{L"new: name a", kAnswerNull}, {L"new: name c", kAnswerStranger}},
       {{L"1", L""}, kB, {L"3", L""}}},
      {{}, {kEmpty, kA, kEmpty, kEmpty, kC}, "?\na = 1\n#\n?\nc = 3\n"},
      {{{L"new: next 1", E_FAIL}}, {kEmpty}},
      {{{L"new: next 3", E_FAIL}}, {kA, kB, kEmpty}},
      {{{L"new: next 3", E_FAIL}}, {kA, kEmpty, kEmpty}, "a = 1\n?\nc = 3\n"},
      {{{L"new: value b", RPC_E_SERVER_DIED},
        {L"new: name b", RPC_E_DISCONNECTED},
        {L"new: next 3", RPC_E_DISCONNECTED}},
       {kA, kEmpty}},
  };
  for (const auto& [faults, rows, part] : cases) {
    SCOPED_TRACE(::testing::PrintToString(faults) + part);
    EXPECT_EQ(List({.faults = faults, .part = part}), rows);
    // Holds even where put, close or quit fails, so the effects include calls that were made
    // without success, and no failure keeps the later steps from being tried.
    EXPECT_EQ(script.Effects(), kWholeCleanUp);
  }
}

// The exception is caught for each row on its own, so the walk goes on from b to c and adds no
// empty row for the refused one.
TEST_F(VariableListing, RowThatCannotBeAddedLeavesTheOthersAlone) {
  list.refused_name = L"b";
  EXPECT_THAT(List({}), ElementsAre(kA, kC));
}

// A part is closed if the application is the listing's own or the documents have provably grown.
// With a and z open, opening p takes the count from 2 to 3, so it is closed. If p was open
// already, a fresh object for it leaves the count at 3, so it stays open. An enumeration that
// breaks off proves nothing: in an idle application the first walk takes one step, the second
// finds p and fails on the third step overall, and p stays open.
TEST_F(VariableListing, ClosesAndEndsOnlyWhatItStarted) {
  const Texts closes{L"user: close"};
  const Faults first_open_fails{{kUserOpens, DISP_E_EXCEPTION}};
  // The failed creation leaves the reference on the user's application, so the second try opens
  // the part there. The open fault has been used up by then, and the listing succeeds.
  const Faults create_fails_too{{kUserOpens, E_FAIL}, {L"create", CO_E_SERVER_EXEC_FAILURE}};
  const Faults fresh_part{{kUserOpens, kAnswerFreshObject}};
  const struct {
    const char* name;
    User user;
    Faults faults;
    Texts effects;
    Rows rows = kAll;
    Created created = kNew;
  } cases[] = {
      {"no server", kAbsent, {{L"create", REGDB_E_CLASSNOTREG}}, {}, {kEmpty}},
      {"no documents", kAbsent, {{L"new: documents", kAnswerStranger}}, kNoClose, {kEmpty}},
      {"not a part", kAbsent, {{kNewOpens, kAnswerStranger}}, kNoClose, {kEmpty}},
      {"attached", kWorking, {}, closes},
      {"attached, part open", kEditingPart, {}, {}},
      {"second try", kEditingPart, first_open_fails, kWholeCleanUp},
      {"both fail", kWorking, {{kUserOpens, E_FAIL}, {kNewOpens, E_FAIL}}, kNoClose, {kEmpty}},
      {"create fails", kWorking, create_fails_too, closes},
      {"create fails, part open", kEditingPart, create_fails_too, {}},
      {"same instance", kWorking, first_open_fails, closes, kAll, kSame},
      {"same instance, part open", kEditingPart, first_open_fails, {}, kAll, kSame},
      {"same instance, attach fails", kUnreachable, {}, closes, kAll, kSame},
      {"unknown document", kWorking, {{L"user: next document", kAnswerNull}}, {}},
      {"no enumeration", kWorking, {{L"user: list documents", DISP_E_MEMBERNOTFOUND}}, closes},
      {"no enumerator", kWorking, {{L"user: list documents", kAnswerNull}}, closes},
      {"enumeration refused", kEditingPart, {{L"user: list documents", RPC_E_CALL_REJECTED}}, {}},
      {"enumeration breaks off", kEditingPart, {{L"user: next document", E_NOTIMPL}}, {}},
      {"attached, no document", kIdle, {}, closes},
      {"same instance, no document", kIdle, first_open_fails, closes, kAll, kSame},
      {"open part as a fresh object", kEditingPart, fresh_part, {}},
      {"part open, another joins", kEditingPart, {{kUserOpens, kOpenAnotherToo}}, {}},
      {"no second enumeration", kWorking, FailsAt(2, L"user: list documents"), {}},
      {"second enumeration breaks off", kIdle, FailsAt(3, L"user: next document"), {}},
      {"unregistered", kWorking, {}, closes, kAll, kUnregistered},
      {"unregistered, part open", kEditingPart, {}, {}, kAll, kUnregistered},
      {"unregistered, fresh part", kEditingPart, fresh_part, {}, kAll, kUnregistered},
      {"one seen", kWorking, FailsAt(2, L"user: next document"), {}, kAll, kUnregistered},
      {"disguised", kWorking, first_open_fails, closes, kAll, kDisguised},
      {"disguised, part open", kEditingPart, first_open_fails, {}, kAll, kDisguised},
      {"new, no enumeration", kAbsent, {{L"new: list documents", E_NOTIMPL}}, kWholeCleanUp},
      {"new, enumeration fails", kAbsent, {{L"new: next document", E_FAIL}}, kWholeCleanUp},
  };
  for (const auto& [name, user, faults, effects, rows, created] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(List({user, created, faults}), rows);
    // The comparison is exact, so an empty list demands that the user's application gets no
    // setting, close or quit.
    EXPECT_EQ(script.Effects(), effects);
  }
}

TEST_F(VariableListing, SecondTryGetsThePathAsTheServerLeftIt) {
  // Its content differs from that of p.par, so the single row c proves which of the two files the
  // second try read.
  const std::wstring moved = folder.AddFile(L"p.par.moved", "c = 3\n");
  EXPECT_THAT(List({kWorking, kNew, {{kUserOpens, stand_in::kMovePath}}}), ElementsAre(kC));
  EXPECT_THAT(script.events, Contains(L"new: open " + moved));
  // The listing works on the caller's own string, so the rewritten path is still there after it
  // ends.
  EXPECT_EQ(path, moved);
}

}  // namespace
}  // namespace quistrel::test
