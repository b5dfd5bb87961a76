#include "main_window/form1.h"

#include <utility>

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

// Puts a listing into a list view, and draws it once, when it is complete.
class ListViewRows final : public VariableRows {
 public:
  explicit ListViewRows(ListView& list) : list_(list) {}
  ~ListViewRows() { list_.SetRedraw(true); }

  void Clear() override {
    list_.SetRedraw(false);
    list_.Clear();
  }

  void Add(const std::wstring& value, const std::wstring& name) override {
    const ListView::Item objItem = list_.AddItem(value);
    list_.SetSubItem(objItem, 1, name);
  }

 private:
  ListView& list_;
};

}  // namespace

Form1::Form1(std::function<void()> show_help, std::function<void()> show_about)
    : Form({L"Quistrel.Form1", kProgramCaption, Frame::kFixed, kClientSize, IDR_FORM1}),
      show_help_(std::move(show_help)),
      show_about_(std::move(show_about)) {
  Toolbar1.ButtonClick = [this](const Toolbar::Button& button) { OnToolbar1ButtonClick(button); };
  Drive1.Change = [this] { OnDrive1Change(); };
  Dir1.Change = [this] { OnDir1Change(); };
  File1.Click = [this] { OnFile1Click(); };
}

void Form1::Dispatch(MSG& message) const noexcept {
  if (!TranslateKey(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool Form1::TranslateKey(MSG& message) const noexcept {
  return IsLoaded() && GetAncestor(message.hwnd, GA_ROOT) == Handle() &&
         (TranslateAcceleratorW(Handle(), shortcuts_, &message) ||
          IsDialogMessageW(Handle(), &message));
}

void Form1::DispatchPending() const noexcept {
  for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // That one is the main loop's.
      return;
    }
    Dispatch(message);
  }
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

LRESULT Form1::OnMessage(const Message& message) {
  if (message.id == WM_COMMAND && message.lparam == 0) {  // From the menu or a shortcut.
    RunMenuEntry(LOWORD(message.wparam));
    return 0;
  }
  return Form::OnMessage(message);
}

void Form1::RunMenuEntry(WORD entry) {
  switch (entry) {
    case mnuAbout:
      return OnMnuAboutClick();
    case mnuHelp:
      return OnMnuHelpClick();
    case mnuSave:
      return OnMnuSaveClick();
    case mnuTechSupp:
      return OnMnuTechSuppClick();
    default:
      return;  // Exit has no action.
  }
}

void Form1::GetVars() noexcept {
  ListViewRows rows(lv1);
  ListVariables(strFilePath, cad_, rows);
}

void Form1::SetListView() {
  constexpr double kColumnShare = 0.5;
  lv1.AddItem();
  const Twips usable_width = lv1.Width() - 3 * TwipsPerPixel();
  lv1.AddColumn(1, L"Value", usable_width * kColumnShare);
  lv1.AddColumn(2, L"Variable", usable_width * kColumnShare);
  lv1.SetView(ListView::View::kReport);
}

void Form1::DisableAll() noexcept {
  Toolbar1.SetEnabled(false);
  Drive1.SetEnabled(false);
  Dir1.SetEnabled(false);
  lv1.SetEnabled(false);
  SetMousePointer(MousePointer::kHourglass);
  PaintNow();
}

void Form1::EnableAll() noexcept {
  // COM holds input back while it waits. What the user did to a busy window must find it busy.
  DispatchPending();
  Toolbar1.SetEnabled(true);
  Drive1.SetEnabled(true);
  Dir1.SetEnabled(true);
  lv1.SetEnabled(true);
  SetMousePointer(MousePointer::kDefault);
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

void Form1::OnFile1Click() {
  // In a root folder this doubles the backslash, which Windows accepts.
  next_request_ = Dir1.Path() + L'\\' + File1.FileName();

  // Clicks get in while the window is busy. The latest one takes its turn afterwards, so that the
  // rows end up belonging to the file that is selected.
  if (std::exchange(in_request_, true)) {
    return;
  }
  while (next_request_ && IsLoaded()) {
    strFilePath = *std::exchange(next_request_, std::nullopt);
    DisableAll();
    GetVars();
    EnableAll();
  }
  in_request_ = false;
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

void Form1::OnMnuAboutClick() {
  show_about_();
}

void Form1::OnMnuHelpClick() {
  Hide();
  try {
    show_help_();
  } catch (...) {
    Show();  // Without the help window there would be no way back.
    throw;
  }
}

void Form1::OnMnuSaveClick() {
  ShowMessage(Handle(), L"Saving not allowed in Runo version.");
}

void Form1::OnMnuTechSuppClick() {
  ShowMessage(Handle(), L"Technical Support not available in Runo version.");
}

void Form1::OnToolbar1ButtonClick(const Toolbar::Button& button) {
  if (button.tag == kSaveButton) {
    OnMnuSaveClick();
  } else if (button.tag == kHelpButton) {
    OnMnuHelpClick();
  }
}

}  // namespace quistrel
