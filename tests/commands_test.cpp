// The menus, the toolbar and the life of the three windows, in the real Quistrel.exe.

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include <gmock/gmock.h>

#include "common/error.h"
#include "main_window/form1.h"
#include "resources/resource_ids.h"
#include "tests/support/layout.h"
#include "tests/support/program.h"

namespace quistrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Keys in one Press are held together, so this is Alt with the menu's letter, followed by the
// entry's letter alone.
void ChooseFromMenu(BYTE menu, BYTE entry) {
  Press({VK_MENU, menu});
  Press({entry});
}

HWND OpenAbout(const Program& program, Caller caller = Caller::current()) {
  ChooseFromMenu('H', 'A');
  return AwaitWindow(program.Id(), kAboutClass, caller);
}

// Waits until the window is really active, because keys pressed earlier would go to whichever
// window had the focus.
void Activate(const Program& program, Caller caller = Caller::current()) {
  SetForegroundWindow(program.form1);
  AwaitWindow(program.Id(), kMainClass, caller);
}

TEST(Commands, SaveAndTechnicalSupportShowTheirMessagesAndExitDoesNothing) {
  const Program program;
  const auto saving = Pair(L"Quistrel v1.0", L"Saving not allowed in Runo version.");
  // Both ways to Exit come first. If either of them ended the program, the saving message expected
  // next could not appear.
  Press({VK_CONTROL, 'X'});
  ChooseFromMenu('F', 'X');
  Press({VK_CONTROL, 'S'});
  EXPECT_THAT(TakeMessage(program.Id()), saving);
  ChooseFromMenu('F', 'S');
  EXPECT_THAT(TakeMessage(program.Id()), saving);
  Click(program.toolbar1, kSaveButton);
  EXPECT_THAT(TakeMessage(program.Id()), saving);
  ChooseFromMenu('H', 'T');
  EXPECT_THAT(TakeMessage(program.Id()),
              Pair(L"Quistrel v1.0", L"Technical Support not available in Runo version."));

  // Alt+F4, unlike Exit, does end the program.
  Press({VK_MENU, VK_F4});
  EXPECT_EQ(program.ExitCode(), 0U);
}

TEST(Commands, HelpTakesTheMainWindowsPlaceAndGivesItBackAsItWas) {
  const TempFolder folder;
  folder.AddFile(L"a.par");
  const Program program(folder.Path());
  // The focus starts on the variables, and this moves it back to the part files. The check in the
  // loop can then tell a focus that was kept from one that was set anew.
  Press({VK_SHIFT, VK_TAB});
  const Box place = ScreenBox(program.form1);

  // Each trip pairs a way into help with a way out of it: F1 and a click, the menu and Alt+F4, the
  // toolbar and a click near the left edge.
  const std::pair<std::function<void()>, std::function<void(HWND)>> trips[] = {
      {[] { Press({VK_F1}); },
       [](HWND help) {
         Click(help, {415, 14});
       }},
      {[] { ChooseFromMenu('H', 'H'); },
       [](HWND) {
         Press({VK_MENU, VK_F4});
       }},
      {[&] { Click(program.toolbar1, kHelpButton); },
       [](HWND help) {
         Click(help, {0, 400});
       }},
  };
  for (const auto& [there, back] : trips) {
    there();
    const HWND help = AwaitWindow(program.Id(), kHelpClass);
    // The main window is only hidden, so the same handle, place, focus and lists must come back,
    // while the help window is destroyed.
    EXPECT_FALSE(IsWindowVisible(program.form1));
    back(help);
    EXPECT_EQ(AwaitWindow(program.Id(), kMainClass), program.form1);
    EXPECT_FALSE(IsWindow(help));
    EXPECT_EQ(ScreenBox(program.form1), place);
    EXPECT_SOON(FocusIn(program.form1), program.file1);
    EXPECT_THAT(program.Files(), ElementsAre(L"a.par"));
    EXPECT_EQ(program.Variables(), Rows(1));
  }
}

TEST(Commands, HelpThatCannotOpenLeavesTheMainWindowShown) {
  // The first callback is the one that opens help. Since it throws, the form must not have hidden
  // itself before the call succeeded.
  Form1 form([] { throw Error(E_OUTOFMEMORY, L"No help."); }, [] {});
  form.Show();
  EXPECT_THAT(MessageFrom([&] { SendMessageW(form.Handle(), WM_COMMAND, mnuHelp, 0); }),
              ::testing::StartsWith(L"No help."));
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

TEST(Commands, AboutIsOneWindowThatIsCentredOnlyWhenItLoads) {
  const Program program;
  const HWND about = OpenAbout(program);
  // Moves the window off centre, so that the second OpenAbout shows whether it was placed again.
  // It must keep 40 as its left edge and be the same window.
  SetWindowPos(about, nullptr, 40, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Activate(program);
  EXPECT_EQ(OpenAbout(program), about);
  EXPECT_EQ(FindWindows(program.Id(), kAboutClass).size(), 1U);
  EXPECT_EQ(ScreenBox(about)[0], 40);

  // A click closes the window, so the next OpenAbout loads a new one, which is centred.
  Click(about, {5, 5});
  EXPECT_SOON(IsWindow(about), FALSE);
  Activate(program);
  ExpectCentred(OpenAbout(program));
}

TEST(Commands, AboutIgnoresShortcutsAndClicksOnItsControls) {
  const Program program;
  const HWND about = OpenAbout(program);
  Press({VK_F1});
  Press({VK_CONTROL, 'S'});
  Press({VK_ESCAPE});
  for (const HWND control : Children(about, WC_STATICW)) {
    // Clicks two opposite corners of each control, as a click that got through to the window would
    // close it.
    const auto [left, top, width, height] = ClientBox(control);
    Click(control, {left, top});
    Click(control, {width - 1, height - 1});
  }
  // Input is handled in order, so the system menu opens only if the window survived all that.
  Press({VK_MENU, VK_SPACE});
  WaitFor(L"the system menu", [&] { return program.Shows(L"#32768"); });
  // Alt on its own closes the system menu again.
  Press({VK_MENU});
  ASSERT_TRUE(IsWindow(about));
  EXPECT_FALSE(program.Shows(kHelpClass) || program.Shows(kMessageBoxClass));

  // This point looks like part of a control but belongs to the window itself, so the click closes
  // it.
  Click(about, {140, 109});  // On the rule.
  EXPECT_SOON(IsWindow(about), FALSE);
}

TEST(Commands, ProgramEndsWithItsLastLoadedWindow) {
  const Program program;
  HWND about = OpenAbout(program);
  // A hidden window is still loaded, so closing About must not end the program. Activate can
  // succeed only if the process is still running.
  ShowWindow(program.form1, SW_HIDE);
  Click(about, {5, 5});
  EXPECT_SOON(IsWindow(about), FALSE);
  ShowWindow(program.form1, SW_SHOW);
  Activate(program);

  // Now the other way round: with the main window gone, About alone keeps the program running
  // until it is closed as well.
  about = OpenAbout(program);
  // SendMessageW returns after the window has handled the message, so the next line needs no
  // waiting.
  SendMessageW(program.form1, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(program.form1));
  EXPECT_EQ(TextOf(about), L"About");
  SendMessageW(about, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(), 0U);
}

}  // namespace
}  // namespace quistrel::test
