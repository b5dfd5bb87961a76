#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "common/form.h"
#include "controls/dir_list.h"
#include "controls/drive_list.h"
#include "controls/file_list.h"
#include "controls/image_list.h"
#include "controls/list_view.h"
#include "controls/toolbar.h"
#include "variable_listing/variable_listing.h"

namespace quistrel {

// The main window: browse to a part file on the left, read its variables on the right.
class Form1 final : public Form {
 public:
  Form1(std::function<void()> show_help, std::function<void()> show_about);

  // Delivers a message from the thread's queue to whichever window it is for. For this window and
  // its controls, that includes the shortcuts and the Tab key.
  void Dispatch(MSG& message) const noexcept;

 private:
  bool TranslateKey(MSG& message) const noexcept;
  void DispatchPending() const noexcept;

  void CreateControls() override;
  LRESULT OnMessage(const Message& message) override;
  void RunMenuEntry(WORD entry);

  void GetVars() noexcept;
  void SetListView();
  void DisableAll() noexcept;
  void EnableAll() noexcept;

  void Load() override;
  void OnFile1Click();
  void OnDir1Change();
  void OnDrive1Change();
  void OnMnuAboutClick();
  void OnMnuHelpClick();
  void OnMnuSaveClick();
  void OnMnuTechSuppClick();
  void OnToolbar1ButtonClick(const Toolbar::Button& button);

  std::function<void()> show_help_;
  std::function<void()> show_about_;

  HACCEL shortcuts_ = nullptr;  // A resource, which the system frees.
  ImageList ImageList1;
  Toolbar Toolbar1;
  DriveList Drive1;
  DirList Dir1;
  FileList File1;
  ListView lv1;

  CadReferences cad_;
  std::wstring strFilePath;
  std::optional<std::wstring> next_request_;
  bool in_request_ = false;
};

}  // namespace quistrel
