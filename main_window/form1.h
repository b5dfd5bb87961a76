#pragma once

#include <windows.h>

#include "common/form.h"
#include "controls/dir_list.h"
#include "controls/drive_list.h"
#include "controls/file_list.h"
#include "controls/image_list.h"
#include "controls/list_view.h"
#include "controls/toolbar.h"

namespace quistrel {

// The main window: browse to a part file on the left, read its variables on the right.
class Form1 final : public Form {
 public:
  Form1();

  // Handles the shortcuts and the Tab key, if `message` is meant for this window or one of its
  // controls. True means that the message needs no dispatch.
  bool TranslateKey(MSG& message) const noexcept;

 private:
  void CreateControls() override;

  void SetListView();

  void Load() override;
  void OnDir1Change();
  void OnDrive1Change();

  HACCEL shortcuts_ = nullptr;  // A resource, which the system frees.
  ImageList ImageList1;
  Toolbar Toolbar1;
  DriveList Drive1;
  DirList Dir1;
  FileList File1;
  ListView lv1;
};

}  // namespace quistrel
