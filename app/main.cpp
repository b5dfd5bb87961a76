#include <windows.h>

#include <cstdlib>

#include "automation/apartment.h"
#include "common/message_box.h"
#include "main_window/form1.h"
#include "secondary_windows/frm_about.h"
#include "secondary_windows/frm_help.h"

namespace quistrel {
namespace {

// Owns the windows, which outlive the message loop and so every handler.
class Application {
 public:
  // Returns when the last loaded window has closed.
  void Run() {
    form1_.Show();
    MSG message{};
    while (HasLoadedWindow() && GetMessageW(&message, nullptr, 0, 0) > 0) {
      form1_.Dispatch(message);
    }
  }

 private:
  bool HasLoadedWindow() const {
    return form1_.IsLoaded() || help_.IsLoaded() || about_.IsLoaded();
  }

  Apartment apartment_;
  Form1 form1_{[this] { help_.Show(); }, [this] { about_.Show(); }};
  frmHelp help_{[this] { form1_.Show(); }};
  frmAbout about_;
};

}  // namespace
}  // namespace quistrel

int WINAPI wWinMain(HINSTANCE /*program*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
  // A drive without a medium gets our message, not the system's as well.
  SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
  try {
    quistrel::Application().Run();
    return EXIT_SUCCESS;
  } catch (...) {
    quistrel::ReportFailure(nullptr);
    return EXIT_FAILURE;
  }
}
