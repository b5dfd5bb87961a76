#pragma once

#include "main_window/form1.h"
#include "tests/support/ui.h"

namespace quistrel::test {

struct ShownForm1 {
  ShownForm1() { form.Show(); }

  Form1 form{[] {}, [] {}};
};

// The main window in this process, for what cannot be seen from outside.
struct LocalForm1 : ShownForm1, MainControls {
  LocalForm1() : MainControls(form.Handle()) {}
};

}  // namespace quistrel::test
