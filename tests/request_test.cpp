// A click in the real Quistrel.exe, with the stand-in in a process of its own.

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include <gmock/gmock.h>

#include "automation/apartment.h"
#include "tests/stand_in/monitor.h"
#include "tests/stand_in/registration.h"
#include "tests/support/local_form1.h"
#include "tests/support/program.h"
#include "tests/support/script.h"

namespace quistrel::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each row holds the value first and the name second, as the columns do, so "Length = 120 mm"
// becomes {"120 mm", "Length"}.
const Rows kPlate{{L"120 mm", L"Length"}, {L"4 mm", L"Thickness"}, {L"90°", L"Angle"}};
const Rows kShaft{{L"25 mm", L"Diameter"}};

// Connects the test with a server in another process: the monitor passes the server's events to
// the script, which records them and runs the action or raises the fault set for them. Tests set
// these up before the click that triggers them.
class Request : public ::testing::Test {
 protected:
  Request() {
    stand_in::RegisterServer();
    folder.AddFile(L"shaft.par", "Diameter = 25 mm\n");
  }

  // Wine never forgets a class object whose server was killed.
  ~Request() override {
    // A destructor's body runs before any member is destroyed, so the script and the monitor still
    // exist while the server ends.
    if (user) {
      user->Quit();
    }
  }

  // Starts the user's own CAD application.
  void StartUser(const std::wstring& arguments) {
    user.emplace(BuiltFile(L"StandInCad.exe"), arguments);
    // A click before this event might not find the user's session yet.
    AwaitEvent(L"ready");
  }

  // Counts matching events since the start of the test, not since the last call, so a test that
  // waits for its second listing has to pass 2.
  void AwaitEvent(const std::wstring& text, size_t count = 1,
                  Caller caller = Caller::current()) const {
    const auto has_happened = [&] { return script.Matching({text}).size() >= count; };
    WaitFor(L"the server's event \"" + text + L'"', has_happened, caller);
  }

  // Waits for the end of the listing that opens a part for the `count`th time, and gives its rows.
  Rows AwaitRows(const MainControls& window, size_t count = 1,
                 Caller caller = Caller::current()) const {
    // The list is still enabled between the click and the start of the listing. Waiting for the
    // opening first keeps the check below from accepting the rows of an earlier request.
    AwaitEvent(L": open", count, caller);
    const auto has_ended = [&] { return IsWindowEnabled(window.lv1); };
    WaitFor(L"the listing to end", has_ended, caller);
    return window.Variables();
  }

  // One right is for killing the process, the other for waiting until it ends. It has to be called
  // while the server runs, because the handle is found through the process id.
  Owned<HANDLE, CloseHandle> OpenServer() const {
    return Owned<HANDLE, CloseHandle>(
        OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, monitor.ServerProcess()));
  }

  // Members are destroyed in reverse order, so COM outlives the monitor, and the script outlives
  // the monitor that reports to it.
  Apartment apartment;
  TempFolder folder;
  std::wstring plate =
      folder.AddFile(L"plate.par", "Length = 120 mm\nThickness = 4 mm\nAngle = 90°\n");
  Script script;
  stand_in::Monitor monitor{script.Observer()};
  std::optional<Process> user;
};

TEST_F(Request, StartsAndEndsAServerOfItsOwn) {
  const Program program(folder.Path());
  Owned<HANDLE, CloseHandle> server;
  // The handle is taken while the server is running. It stays valid after the process has ended,
  // and that is how the wait below can see the end.
  script.actions[L"create"] = [&] { server = OpenServer(); };
  ClickEntry(program.file1, L"plate.par");

  EXPECT_EQ(AwaitRows(program), kPlate);
  EXPECT_THAT(script.Effects(),
              ElementsAre(L"new: put 18", L"new: put 59", L"new: close", L"new: quit"));
  EXPECT_SOON(WaitForSingleObject(server.get(), 0), WAIT_OBJECT_0);

  // Drawing is off while the rows come in.
  const LONG header_height = ScreenBox(Children(program.lv1, WC_HEADERW).at(0))[3];
  // Eight pixels below the header is inside the first row, so text there shows that drawing was
  // switched on again.
  EXPECT_SOON(ShowsText(program.lv1, header_height + 8), true);
}

TEST_F(Request, LeavesTheUsersSessionAndOpenPartAlone) {
  StartUser(L"/user " + plate);
  // The session already holds objects for the part it has open, so the count must come back to
  // this number and not to zero.
  const int objects_before = monitor.ServerObjects();
  const Program program(folder.Path());

  ClickEntry(program.file1, L"plate.par");
  EXPECT_EQ(AwaitRows(program), kPlate);
  // The part is already open in the user's session, so it is read as it is, with nothing set,
  // closed or quit.
  EXPECT_THAT(script.Effects(), IsEmpty());

  // Down moves to "shaft.par", which the user has not opened. It is therefore closed after the
  // listing, but the session itself is neither quit nor replaced.
  Press({VK_DOWN});
  EXPECT_EQ(AwaitRows(program, 2), kShaft);
  EXPECT_THAT(script.Effects(), ElementsAre(L"user: close"));
  EXPECT_THAT(script.Matching({L"create"}), IsEmpty());
  EXPECT_SOON(monitor.ServerObjects(), objects_before);
}

TEST_F(Request, RecognisesTheUsersSessionWhenItIsHandedOutAsNew) {
  StartUser(L"/only " + plate);
  // Makes the first attempt in the user's session fail, so that the program goes on to create a
  // server and is handed the same session again.
  script.faults = {{L"user: open " + plate, DISP_E_EXCEPTION}};
  const Program program(folder.Path());
  ClickEntry(program.file1, L"plate.par");

  // Waits for two openings, the failed one and the one after the creation. That no effects are
  // recorded shows that the session was still treated as the user's.
  EXPECT_EQ(AwaitRows(program, 2), kPlate);
  EXPECT_THAT(script.events, Contains(L"create"));
  EXPECT_THAT(script.Effects(), IsEmpty());
}

TEST_F(Request, ComesFromSelectingAnEntryAndFromNothingElse) {
  StartUser(L"/user");
  ASSERT_TRUE(CopyFileW(plate.c_str(), L"T:\\root.par", FALSE));
  const ScopeExit remove([] { DeleteFileW(L"T:\\root.par"); });
  const Program program(folder.Path());

  ClickEntry(program.file1, L"shaft.par");
  AwaitRows(program);
  // Clicking the entry that is already selected counts as a new request.
  ClickEntry(program.file1, L"shaft.par");
  AwaitRows(program, 2);
  // This click, the Tab and the change of drive must not start a listing; the rows stay and only
  // three openings are recorded.
  Click(program.file1, {50, 110});  // Below the last entry.
  Press({VK_TAB});
  EXPECT_SOON(FocusIn(program.form1), program.lv1);
  SendDrivePick(program.drive1, L"T:");
  EXPECT_EQ(program.Variables(), kShaft);
  ClickEntry(program.file1, L"root.par");
  EXPECT_EQ(AwaitRows(program, 3), kPlate);

  // In a raw string both backslashes are literal: the root "T:\" already ends in one, and another
  // is put before the file name.
  EXPECT_THAT(script.Matching({L": open"}),
              ElementsAre(LR"(user: open C:\test\shaft.par)", LR"(user: open C:\test\shaft.par)",
                          LR"(user: open T:\\root.par)"));
}

TEST_F(Request, IsBusyFromBeforeTheFirstCallUntilAfterAFailure) {
  const Program program(folder.Path());
  const auto enabled = [&] {
    std::vector<bool> states;
    for (const HWND control : {program.toolbar1, program.drive1, program.dir1, program.lv1}) {
      states.push_back(IsWindowEnabled(control));
    }
    return states;
  };
  const auto save_is_blue = [&] { return IsBlue(ColorAt(program.toolbar1, {10, 20})); };
  // Waits for the blue to be drawn first, or its absence later might only mean that the toolbar
  // had not been painted yet.
  EXPECT_SOON(save_is_blue(), true);

  script.faults = {{L"new: open " + plate, DISP_E_EXCEPTION}};
  // Creation comes before the first call to the part, so the controls have to be disabled by then.
  // The part files stay enabled, as does the window itself.
  script.actions[L"create"] = [&] {
    EXPECT_THAT(enabled(), Each(false));
    EXPECT_TRUE(IsWindowEnabled(program.file1));
    EXPECT_TRUE(IsWindowEnabled(program.form1));
    EXPECT_SOON(save_is_blue(), false);
  };
  ClickEntry(program.file1, L"plate.par");

  // A part that fails to open gives one empty row and no message, and the controls are enabled
  // again.
  EXPECT_EQ(AwaitRows(program), Rows(1));
  EXPECT_THAT(enabled(), Each(true));
  EXPECT_FALSE(program.Shows(kMessageBoxClass));
}

// Only the window's own thread can see its pointer and its pending paints.
TEST_F(Request, ShowsTheHourglassAndHasPaintedBeforeTheFirstCall) {
  const LocalForm1 local(folder.Path());
  // Sends the message that a pointer movement would cause, then reads what the window made of it.
  // The file list stays enabled and could otherwise set its own arrow.
  const auto pointer_over_files = [&] {
    SendMessageW(local.file1, WM_SETCURSOR, reinterpret_cast<WPARAM>(local.file1),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  // The function runs at the moment the program creates its server, so its checks see the window
  // just before the first call.
  const stand_in::ClassRegistration creatable(CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, [&] {
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    EXPECT_EQ(pointer_over_files(), LoadCursorW(nullptr, IDC_WAIT));
    // No update region means that nothing is left to paint, so the disabled look is already on the
    // screen.
    for (const HWND control : {local.toolbar1, local.drive1, local.dir1, local.lv1}) {
      EXPECT_FALSE(GetUpdateRect(control, nullptr, FALSE));
    }
    return stand_in::NewApplication(L"new", script.Observer());
  });
  SendPick(local.file1, L"plate.par");

  EXPECT_EQ(AwaitRows(local), kPlate);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(pointer_over_files(), LoadCursorW(nullptr, IDC_ARROW));
}

// The rows, and so their scroll bar, are first drawn while the list is still disabled.
TEST_F(Request, LeavesNoScrollBarGreyed) {
  // Twenty empty lines give twenty rows, more than fit into the list, so that it needs a scroll
  // bar.
  folder.AddFile(L"long.par", std::string(20, '\n'));
  const Program program(folder.Path());
  ClickEntry(program.file1, L"long.par");
  ASSERT_EQ(AwaitRows(program).size(), 20U);

  // The scroll bar lies outside the client area, so its arrow is found 8 pixels to the right of
  // the client width. A dark arrow is an enabled one.
  const POINT up_arrow{ClientBox(program.lv1)[2] + 8, 7};
  EXPECT_SOON(IsDark(ColorAt(program.lv1, up_arrow)), true);
}

TEST_F(Request, ClickDuringAListingWaitsItsTurn) {
  StartUser(L"/user");
  const Program program(folder.Path());
  // Picks the second part while the first is still being read. The events show that the first is
  // closed before the second is opened.
  script.actions[L"user: value Thickness"] = [&] { SendPick(program.file1, L"shaft.par"); };
  ClickEntry(program.file1, L"plate.par");

  EXPECT_EQ(AwaitRows(program, 2), kShaft);
  EXPECT_THAT(script.Matching({L": open", L": close"}),
              ElementsAre(L"user: open " + plate, L"user: close",
                          LR"(user: open C:\test\shaft.par)", L"user: close"));
}

TEST_F(Request, InputDuringAListingFindsTheWindowBusy) {
  // The files are now plate, ring, rod and shaft, so three presses of Down lead from the first to
  // the last. Only the entry where the selection comes to rest is opened; the two in between are
  // skipped.
  folder.AddFile(L"ring.par");
  folder.AddFile(L"rod.par");
  const Program program(folder.Path());
  script.actions[L"new: value Thickness"] = [&] {
    // These clicks land on disabled controls and must have no effect afterwards either: no
    // message, no open drive list and no change of folder.
    Click(program.toolbar1, kSaveButton);
    Click(program.drive1, {40, 10});
    ClickEntry(program.dir1, L"C:\\", 2);
    for (int step = 0; step < 3; ++step) {
      Press({VK_DOWN});
    }
  };
  ClickEntry(program.file1, L"plate.par");

  EXPECT_EQ(AwaitRows(program, 2), kShaft);
  // Tab leads from the part files to the variables, which shows that the clicks did not take the
  // focus away.
  Press({VK_TAB});
  EXPECT_SOON(FocusIn(program.form1), program.lv1);
  EXPECT_FALSE(program.Shows(kMessageBoxClass));
  EXPECT_FALSE(SendMessageW(program.drive1, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_THAT(script.Matching({L": open"}),
              ElementsAre(L"new: open " + plate, LR"(new: open C:\test\shaft.par)"));
}

TEST_F(Request, ShortcutAndCloseBoxDuringAListingActOnceTheServerIsReleased) {
  const Program program(folder.Path());
  script.actions[L"new: value Thickness"] = [] { Press({VK_CONTROL, 'S'}); };
  ClickEntry(program.file1, L"plate.par");

  AwaitWindow(program.Id(), kMessageBoxClass);
  // The listing has not ended while the message is open, yet the server is already released, so it
  // isn't kept waiting for the user. The rows can be read once the message is gone.
  EXPECT_FALSE(IsWindowEnabled(program.lv1));
  EXPECT_SOON(monitor.ServerObjects(), 0);
  TakeMessage(program.Id());
  EXPECT_EQ(AwaitRows(program), kPlate);

  // The title bar lies above the client area, hence the negative y. With a menu 20 and a caption
  // 18 pixels high it is -20 - 9 = -29.
  const POINT close_box{ClientBox(program.form1)[2] - 8,
                        -GetSystemMetrics(SM_CYMENU) - GetSystemMetrics(SM_CYCAPTION) / 2};
  script.actions[L"new: value Diameter"] = [&] {
    // Up asks for another listing just before the window is closed. Only two servers are created
    // in the whole test, so this request is dropped.
    Press({VK_UP});
    Click(program.form1, close_box);
  };
  Press({VK_DOWN});

  EXPECT_EQ(program.ExitCode(), 0U);
  EXPECT_EQ(script.Matching({L"create"}).size(), 2U);
  EXPECT_EQ(script.Matching({L"new: quit"}).size(), 2U);
}

TEST_F(Request, StartsAfterTheListBoxHasReturnedAndOnlyForTheEntryPicked) {
  const stand_in::ClassRegistration creatable(CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, [&] {
    return stand_in::NewApplication(L"new", script.Observer());
  });
  const LocalForm1 local(folder.Path());
  SendPick(local.file1, L"plate.par");
  // Picking only posts the request; nothing may reach the server before the list box has returned
  // from its notification.
  ASSERT_THAT(script.events, IsEmpty());

  // LB_SETCURSEL sends no notification, so the waiting request no longer matches the selected
  // entry and must lapse.
  SendMessageW(local.file1, LB_SETCURSEL, 1, 0);  // Selected, but not picked.
  // Waits until the posted messages have been handled; only then does the lack of events mean
  // anything.
  EXPECT_SOON(GetQueueStatus(QS_POSTMESSAGE), 0U);
  EXPECT_THAT(script.events, IsEmpty());
}

TEST_F(Request, ClosingTheWindowDuringAListingStillCleansUp) {
  const Program program(folder.Path());
  script.actions[L"new: value Thickness"] = [&] {
    // Leaves a request waiting before the window closes. The effects below show one server's work
    // only, so that request is not served.
    SendPick(program.file1, L"shaft.par");
    SendMessageW(program.form1, WM_CLOSE, 0, 0);
    // The window is gone at once, although the listing is still under way and has its part and
    // server to clean up.
    EXPECT_FALSE(IsWindow(program.form1));
  };
  ClickEntry(program.file1, L"plate.par");

  EXPECT_EQ(program.ExitCode(), 0U);
  EXPECT_THAT(script.Effects(),
              ElementsAre(L"new: put 18", L"new: put 59", L"new: close", L"new: quit"));
  EXPECT_SOON(monitor.ServerObjects(), 0);
}

TEST_F(Request, SurvivesAServerThatDies) {
  const Program program(folder.Path());
  // Pairs the event at which the server is killed with the rows that remain. If it dies after the
  // value was read but before the name, the row keeps "4 mm" with an empty name, and an empty row
  // follows.
  const struct {
    const wchar_t* last_event;
    Rows rows;
  } cases[] = {
      {L"new: next 2", {kPlate[0], {}}},
      {L"new: value Thickness", {kPlate[0], {}}},
      {L"new: name Thickness", {kPlate[0], {L"4 mm", L""}, {}}},
  };
  // Goes on counting across the cases, because the script keeps the events of the earlier
  // listings.
  size_t requests = 0;
  for (const auto& [last_event, rows] : cases) {
    script.actions[last_event] = [&] { TerminateProcess(OpenServer().get(), 1); };
    ClickEntry(program.file1, L"plate.par");
    EXPECT_EQ(AwaitRows(program, ++requests), rows);
  }
  // After three dead servers an ordinary request still gets a new one and all rows.
  ClickEntry(program.file1, L"plate.par");
  EXPECT_EQ(AwaitRows(program, ++requests), kPlate);
}

TEST_F(Request, LongAndForeignTextsArriveWhole) {
  // The three names have 107, 100 and 100 characters, so with their backslashes the folder alone
  // takes 310, beyond the classic limit of 260 for a path.
  const Texts levels{L"図面 [1] " + std::wstring(100, L'a'), std::wstring(100, L'é'),
                     std::wstring(100, L'c')};
  std::wstring deep;
  for (const std::wstring& level : levels) {
    folder.AddFolder(deep + level);
    // Keeps the trailing backslash, so that the next level and finally the file name can simply be
    // appended. Each folder is created before the one inside it.
    deep += level + L'\\';
  }
  const std::wstring path =
      folder.AddFile(deep + L"Вал 𝛑.par",
                     "直径" + std::string(3000, 'n') + " = ⌀" + std::string(5000, '7') + "\n");
  const Program program(folder.Path());
  // Goes down one level at a time, since the folder list shows only the subfolders of the open
  // folder.
  for (const std::wstring& level : levels) {
    SendPick(program.dir1, level, LBN_DBLCLK);
  }
  ClickEntry(program.file1, L"Вал 𝛑.par");

  // The value has 5,001 characters and the name 3,002; both must arrive without being cut.
  EXPECT_THAT(AwaitRows(program), ElementsAre(Row(L"⌀" + std::wstring(5000, L'7'),
                                                  L"直径" + std::wstring(3000, L'n'))));
  EXPECT_THAT(script.events, Contains(L"new: open " + path));
}

}  // namespace
}  // namespace quistrel::test
