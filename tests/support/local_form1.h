#pragma once

#include <string>

#include "common/folders.h"
#include "main_window/form1.h"
#include "tests/support/ui.h"

namespace quistrel::test {

struct ShownForm1 {
  explicit ShownForm1(const std::wstring& folder) {
    SetCurrentFolder(folder);
    form.Show();
  }

  Form1 form{[] {}, [] {}};
};

// The main window in this process, started in a folder, for what cannot be seen from outside.
struct LocalForm1 : ShownForm1, MainControls {
  explicit LocalForm1(const std::wstring& folder)
      : ShownForm1(folder), MainControls(form.Handle()) {}
};

}  // namespace quistrel::test
