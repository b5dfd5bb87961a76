#include "main_window/form1.h"

#include "common/error.h"
#include "common/folders.h"
#include "common/message_box.h"
#include "resources/resource_ids.h"

namespace quistrel {
namespace {

constexpr Size kClientSize{4800, 4125};
constexpr Bounds kToolbar1Bounds{0, 0, 4800, 510};
constexpr Bounds kDrive1Bounds{0, 720, 2295, 315};
constexpr Bounds kDir1Bounds{0, 1080, 2295, 1215};
constexpr Bounds kFile1Bounds{0, 2280, 2295, 1845};
constexpr Bounds kLv1Bounds{2280, 705, 2535, 3440};

constexpr SIZE kButtonPixels{35, 34};
constexpr int kImagePixels = 28;
constexpr COLORREF kMaskColor = RGB(192, 192, 192);
constexpr const wchar_t* kSaveButton = L"save";
constexpr const wchar_t* kHelpButton = L"help";

constexpr const wchar_t* kPartFiles = L"*.par";

}  // namespace

Form1::Form1() : Form({L"Quistrel.Form1", kProgramCaption, Frame::kFixed, kClientSize, IDR_FORM1}) {
  Drive1.Change = [this] { OnDrive1Change(); };
  Dir1.Change = [this] { OnDir1Change(); };
  File1.Click = [] {};
}

bool Form1::TranslateKey(MSG& message) const noexcept {
  return IsLoaded() && GetAncestor(message.hwnd, GA_ROOT) == Handle() &&
         (TranslateAcceleratorW(Handle(), shortcuts_, &message) ||
          IsDialogMessageW(Handle(), &message));
}

void Form1::CreateControls() {
  shortcuts_ = CheckWin32(LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_FORM1)),
                          L"The shortcuts could not be loaded.");
  ImageList1.Create(kImagePixels, kMaskColor);
  ImageList1.Add(kSaveButton, IDB_SAVE_BUTTON);
  ImageList1.Add(kHelpButton, IDB_HELP_BUTTON);

  lv1.Create(*this, kLv1Bounds);
  Toolbar1.Create(*this, kToolbar1Bounds, ImageList1, kButtonPixels,
                  {{kSaveButton, L"Save"}, {kHelpButton, L"Help"}});
  Drive1.Create(*this, kDrive1Bounds);
  Dir1.Create(*this, kDir1Bounds);
  File1.Create(*this, kFile1Bounds);
}

void Form1::SetListView() {
  constexpr double kColumnShare = 0.5;
  lv1.AddItem();
  const Twips usable_width = lv1.Width() - 3 * TwipsPerPixel();
  lv1.AddColumn(1, L"Value", usable_width * kColumnShare);
  lv1.AddColumn(2, L"Variable", usable_width * kColumnShare);
  lv1.SetView(ListView::View::kReport);
}

void Form1::Load() {
  CenterOnScreen(*this);
  // Nothing reads the current directory, so the program works just as well where these fail.
  Attempt([] { SetCurrentDrive(ProgramFolder()); });
  Attempt([] { SetCurrentFolder(ProgramFolder()); });
  try {
    File1.SetPattern(kPartFiles);
  } catch (const Error&) {
    ReportFailure(Handle());  // The start folder cannot be read, but the user can leave it.
  }
  SetListView();
}

void Form1::OnDir1Change() {
  SetCurrentFolder(Dir1.Path());
  File1.SetPath(Dir1.Path());
  File1.SetPattern(kPartFiles);
}

void Form1::OnDrive1Change() {
  SetCurrentDrive(Drive1.Drive());
  Dir1.SetPath(Drive1.Drive());
  Dir1.Refresh();
}

}  // namespace quistrel
