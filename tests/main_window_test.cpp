/*
 * Checks the main window's measures, tab order and tool tips, and what it shows right after
 * starting. Layout cases convert twips to pixels with FromTwips, so the expected numbers don't
 * depend on the screen's resolution. Most cases drive a separate Program; the one that reads the
 * current directory needs LocalForm1, in the test's own process. The last case starts the program
 * from a network share and loads the main window a second time after that folder has been renamed.
 */
#include <windows.h>

#include <commctrl.h>

#include <gmock/gmock.h>

#include "common/folders.h"
#include "tests/support/layout.h"
#include "tests/support/local_form1.h"
#include "tests/support/program.h"

namespace quistrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Layout, MainWindow) {
  const Program program;
  EXPECT_EQ(TextOf(program.form1), L"Quistrel v1.0");
  ExpectFixedFrame(program.form1);
  ExpectCentred(program.form1);
  EXPECT_EQ(ClientBox(program.form1), FromTwips({0, 0, 4800, 4125}));
  EXPECT_EQ(BoxInParent(program.toolbar1), FromTwips({0, 0, 4800, 510}));
  EXPECT_EQ(BoxInParent(program.drive1), FromTwips({0, 720, 2295, 315}));
  EXPECT_EQ(BoxInParent(program.dir1), FromTwips({0, 1080, 2295, 1215}));
  // The boxes overlap by 15 twips, one pixel at 96 dots per inch: the folders end at 1080 + 1215 =
  // 2295, the files begin at 2280. The variables overlap both lists sideways by the same amount.
  EXPECT_EQ(BoxInParent(program.file1), FromTwips({0, 2280, 2295, 1845}));
  EXPECT_EQ(BoxInParent(program.lv1), FromTwips({2280, 705, 2535, 3440}));
  EXPECT_THAT(program.Buttons(),
              ElementsAre(FromTwips({0, 0, 525, 510}), FromTwips({525, 0, 525, 510})));

  // At 96 dots per inch the list is 2535 / 15 = 169 pixels wide, so each column gets (169 - 3) / 2
  // = 83. Together they fit without the scroll bar that is ruled out below.
  const int column = (BoxInParent(program.lv1)[2] - 3) / 2;
  EXPECT_THAT(program.Columns(), ElementsAre(Pair(L"Value", column), Pair(L"Variable", column)));
  EXPECT_EQ(program.Variables(), Rows(1));
  EXPECT_FALSE(GetWindowLongW(program.lv1, GWL_STYLE) & WS_HSCROLL);
}

TEST(MainWindow, TabVisitsTheControlsInOrder) {
  const Program program;
  EXPECT_SOON(FocusIn(program.form1), program.lv1);
  // Five presses lead around once and end where the focus began. Each waits for the focus before
  // the next key.
  for (const HWND next :
       {program.toolbar1, program.drive1, program.dir1, program.file1, program.lv1}) {
    Press({VK_TAB});
    EXPECT_SOON(FocusIn(program.form1), next);
  }
}

TEST(MainWindow, ToolbarShowsToolTips) {
  const Program program;
  // The x values are the middles of the two buttons, which are 35 pixels wide at 96 dots per inch:
  // 0 to 35 and 35 to 70.
  for (const auto& [x, tip] : {std::pair(17, L"Save"), std::pair(52, L"Help")}) {
    MoveMouse(program.toolbar1, {x, 17});
    // Looks the tip window up anew at each poll, as it may not exist yet; until then the text is
    // empty.
    const auto shown_tip = [&] {
      const std::vector<HWND> tips = FindWindows(program.Id(), TOOLTIPS_CLASSW);
      return tips.empty() ? L"" : TextOf(tips.front());
    };
    EXPECT_SOON(shown_tip(), tip);
  }
}

TEST(StartUp, ListsTheStartFolderAndMakesItsOwnFolderCurrent) {
  const TempFolder folder;
  folder.AddFile(L"a.par");
  const LocalForm1 local(folder.Path());
  EXPECT_THAT(local.Folders(), ElementsAre(L"C:\\", L"test"));
  EXPECT_THAT(local.Files(), ElementsAre(L"a.par"));
  // The folder that is listed and the current directory differ at the start: the first is the one
  // passed in, the second the program's own.
  EXPECT_EQ(CurrentFolder(), ProgramFolder());
  EXPECT_TRUE(GetClassLongPtrW(local.form1, GCLP_HICON));
}

TEST(StartUp, IsCompleteOnANetworkPathAndWhenThatHasGone) {
  const TempFolder share(LR"(\\server\share)");
  const TempFolder folder(L"T:\\");
  folder.AddFile(L"a.par");
  folder.AddFile(L"b.txt");
  // The program is copied to the share and run from there, so that its own folder is a network
  // path that can disappear.
  const std::wstring home = share.AddFolder(L"home");
  const std::wstring copy = JoinPath(home, L"Quistrel.exe");
  ASSERT_TRUE(CopyFileW(BuiltFile(L"Quistrel.exe").c_str(), copy.c_str(), FALSE));
  const auto expect_complete = [](const MainControls& window) {
    EXPECT_THAT(window.Files(), ElementsAre(L"a.par"));
    EXPECT_EQ(window.Columns().size(), 2U);
  };
  const Program program(folder.Path(), copy);
  expect_complete(program);

  // Closed behind the help window, the main window loads again on the way back.
  SendPick(program.dir1, L"T:\\", LBN_DBLCLK);
  // Browsing makes a folder on T: current. The program started with `home` as its current
  // directory, and Windows does not let such a directory be renamed.
  SendPick(program.dir1, L"test", LBN_DBLCLK);
  ASSERT_TRUE(MoveFileW(home.c_str(), (home + L" moved").c_str()));
  Press({VK_F1});
  const HWND help = AwaitWindow(program.Id(), kHelpClass);
  // The main window is closed while hidden, so leaving help has to create a new one. Its controls
  // have new handles, which is why they are looked up again below.
  SendMessageW(program.form1, WM_CLOSE, 0, 0);
  Click(help, {10, 10});
  expect_complete(MainControls(AwaitWindow(program.Id(), kMainClass)));
}

}  // namespace
}  // namespace quistrel::test
