/*
 * Tests how the drive, folder and part-file lists follow one another, by mouse, by keyboard and by
 * message. Cases with a Program drive a separate process, so after an action they poll with
 * EXPECT_SOON until the lists have caught up. Cases that look at the current directory, or at a
 * DirList on its own, use LocalForm1, which runs inside the test process. The failure cases share
 * a folder with one good subfolder, and two of them end in ExpectRecovery, which checks the
 * message, the unchanged lists and that browsing still works.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include "common/error.h"
#include "common/folders.h"
#include "tests/support/local_form1.h"
#include "tests/support/program.h"

namespace quistrel::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Drops the list down, goes to its first entry and then presses Down as often as the drive's index
// says, so index 2 takes two presses. For a drive that isn't listed the index is -1, no Down is
// sent, and the first drive gets picked instead.
void PickDrive(const Program& program, const wchar_t* drive, Caller caller = Caller::current()) {
  Click(program.drive1, {40, 10});
  const auto is_dropped = [&] { return SendMessageW(program.drive1, CB_GETDROPPEDSTATE, 0, 0); };
  // Keys pressed before the list is down would act on the closed box.
  WaitFor(L"the drive list to drop down", is_dropped, caller);
  Press({VK_HOME});
  auto steps =
      SendMessageW(program.drive1, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(drive));
  while (steps-- > 0) {
    Press({VK_DOWN});
  }
  Press({VK_RETURN});
}

TEST(Browsing, ListsOnlyVisibleFoldersAndPartFilesInOrder) {
  const TempFolder folder;
  // The names are created out of order on purpose. The last three don't have exactly the extension
  // ".par" and must be left out.
  for (const wchar_t* name : {L"z 10.par", L"B.PAR", L"z 9.par", L"a.par", L"[x] & y.par",
                              L"деталь.par", L"c.part", L"d.par.bak", L"par"}) {
    folder.AddFile(name);
  }
  // Hidden entries are left out, but the system attribute alone hides nothing: "system.par" and
  // "synced" are expected in the lists.
  folder.AddFile(L"hidden.par", "", FILE_ATTRIBUTE_HIDDEN);
  folder.AddFile(L"system.par", "", FILE_ATTRIBUTE_SYSTEM);
  for (const wchar_t* name : {L"部品", L"e.par", L"F [old]", L"b"}) {
    folder.AddFolder(name);
  }
  folder.AddFolder(L"hidden", FILE_ATTRIBUTE_HIDDEN);
  folder.AddFolder(L"protected", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  folder.AddFolder(L"synced", FILE_ATTRIBUTE_SYSTEM);

  const Program program(folder.Path());
  // The path from the root comes first, then the subfolders. The folder "e.par" belongs here in
  // spite of its name. Case doesn't matter in the order, and numbers count by value, so "z 9"
  // comes before "z 10" in the files.
  EXPECT_THAT(program.Folders(),
              ElementsAre(L"C:\\", L"test", L"b", L"e.par", L"F [old]", L"synced", L"部品"));
  EXPECT_THAT(program.Files(), ElementsAre(L"[x] & y.par", L"a.par", L"B.PAR", L"system.par",
                                           L"z 9.par", L"z 10.par", L"деталь.par"));

  RECT entry{};  // Of "e.par". The program draws the folders itself.
  // Index 3 because "C:\", "test" and "b" come before it.
  SendMessageW(program.dir1, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&entry));
  EXPECT_SOON(ShowsText(program.dir1, (entry.top + entry.bottom) / 2), true);
}

TEST(Browsing, FollowsMouseAndKeyboardOverTwoDrives) {
  const TempFolder first;
  first.AddFile(L"top.par");
  first.AddFolder(L"sub");
  first.AddFile(L"sub\\inner.par");
  const TempFolder second(L"T:\\", L"other");
  second.AddFile(L"far.par");
  const Program program(first.Path());

  ClickEntry(program.dir1, L"sub", 2);
  EXPECT_SOON(program.Files(), {L"inner.par"});
  // "sub" is selected after it has been opened, so Up moves to its parent and Return opens that.
  Press({VK_UP});
  Press({VK_RETURN});
  EXPECT_SOON(program.Files(), {L"top.par"});

  PickDrive(program, L"T:");
  EXPECT_SOON(program.Folders(), {L"T:\\", L"other"});
  // Picking a drive opens its root, which holds the folder "other" but no part file.
  EXPECT_SOON(program.Files(), {});
  ClickEntry(program.dir1, L"other", 2);
  EXPECT_SOON(program.Files(), {L"far.par"});
  EXPECT_EQ(program.Drive(), L"T:");
  // Browsing alone lists no variables: the single empty row from the start is still there.
  EXPECT_EQ(program.Variables(), Rows(1));
}

TEST(Browsing, OnlyAnotherDriveThatIsConfirmedIsAChange) {
  const TempFolder folder;
  const Program program(folder.Path());
  // Picks the drive that is already current, which must leave the open folder as it is.
  PickDrive(program, L"C:");
  // Moves through the open list to its last drive and then gives up with Escape.
  Press({VK_F4});
  Press({VK_END});
  Press({VK_ESCAPE});
  // Input is handled in order, so once Tab has moved the focus, the keys before it have been dealt
  // with and the checks below can't come too early.
  Press({VK_TAB});
  EXPECT_SOON(FocusIn(program.form1), program.dir1);
  EXPECT_EQ(program.Drive(), L"C:");
  EXPECT_THAT(program.Folders(), ElementsAre(L"C:\\", L"test"));
}

TEST(Browsing, MovesTheCurrentDirectoryAlsoOnANetworkShare) {
  const TempFolder folder(LR"(\\server\share)");
  const std::wstring subfolder = folder.AddFolder(L"sub");
  const LocalForm1 local(folder.Path());

  EXPECT_EQ(local.Drive(), LR"(\\server\share)");
  // The window runs in this process, so the current directory it sets is the one that
  // CurrentFolder reads here.
  SendPick(local.dir1, L"sub", LBN_DBLCLK);
  EXPECT_EQ(CurrentFolder(), subfolder);
  SendDrivePick(local.drive1, L"T:");
  EXPECT_EQ(CurrentFolder(), L"T:\\");
  SendDrivePick(local.drive1, LR"(\\server\share)");
  // Going back to the share opens its root and not the last folder: with "test" open, "sub" would
  // be listed too.
  EXPECT_THAT(local.Folders(), ElementsAre(LR"(\\server\share)", L"test"));
}

class BrowsingFailure : public ::testing::Test {
 protected:
  BrowsingFailure() {
    folder.AddFile(L"a.par");
    folder.AddFolder(L"good");
    folder.AddFile(L"good\\b.par");
  }

  // One message, the lists back where they started, and browsing goes on.
  static void ExpectRecovery(const Program& program, const std::wstring& culprit) {
    const auto [title, text] = TakeMessage(program.Id());
    // The fixed start has to be followed by something, so a message that gives no reason fails the
    // Not below.
    const std::wstring failure = L"Cannot open \"" + culprit + L"\".\n\n";
    EXPECT_EQ(title, L"Quistrel v1.0");
    EXPECT_THAT(text, AllOf(StartsWith(failure), Not(failure)));
    EXPECT_EQ(program.Drive(), L"C:");
    EXPECT_THAT(program.Folders(), ElementsAre(L"C:\\", L"test", L"good"));
    EXPECT_THAT(program.Files(), ElementsAre(L"a.par"));

    ClickEntry(program.dir1, L"good", 2);
    EXPECT_SOON(program.Files(), {L"b.par"});
    // A second message box would mean that the failure was reported twice.
    EXPECT_THAT(FindWindows(program.Id(), kMessageBoxClass), IsEmpty());
  }

  TempFolder folder;
};

TEST_F(BrowsingFailure, FolderHasGone) {
  const std::wstring gone = folder.AddFolder(L"gone");
  const Program program(folder.Path());
  // Removed only after the program has listed it, so that the entry is still there to be clicked.
  ASSERT_TRUE(RemoveDirectoryW(gone.c_str()));
  ClickEntry(program.dir1, L"gone", 2);
  ExpectRecovery(program, gone);
}

TEST_F(BrowsingFailure, DriveIsNotReady) {
  const Program program(folder.Path());
  // The drive appears after the program has started, and it exists without a disk that could be
  // read.
  ASSERT_TRUE(DefineDosDeviceW(DDD_RAW_TARGET_PATH, L"N:", LR"(\Device\NoMedium)"));
  const ScopeExit remove([] { DefineDosDeviceW(DDD_REMOVE_DEFINITION, L"N:", nullptr); });
  PickDrive(program, L"N:");
  ExpectRecovery(program, L"N:\\");
}

// A folder can be listed and still refuse to be entered, or vanish between the two.
TEST_F(BrowsingFailure, FailingChangeHandlerUndoesTheMove) {
  const LocalForm1 parent(folder.Path());
  // Creating the form has made the program's own folder current, so the test moves back before the
  // list is created.
  SetCurrentFolder(folder.Path());
  DirList list;
  list.Create(parent.form, {});
  // The handler throws after the list has begun to move. SetPath has to pass the error on and
  // still restore the path and its three entries: "C:\", "test" and "good".
  list.Change = [] { throw Error(E_ACCESSDENIED, L"No entry."); };
  EXPECT_THROW(list.SetPath(L"T:"), Error);
  EXPECT_EQ(list.Path(), folder.Path());
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETCOUNT, 0, 0), 3);
}

}  // namespace
}  // namespace quistrel::test
