#include <windows.h>

#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "common/error.h"
#include "common/form.h"
#include "tests/support/program.h"

namespace quistrel::test {
namespace {

// Runs `action` when it loads and when it gets WM_APP.
class ActingForm final : public Form {
 public:
  ActingForm() : Form({L"ActingForm", L"", Frame::kFixed, {1500, 1500}}) {}

  std::function<void()> action = [] {};

 private:
  void CreateControls() override {}
  void Load() override { action(); }

  LRESULT OnMessage(const Message& message) override {
    if (message.id == WM_APP) {
      action();
    }
    return Form::OnMessage(message);
  }
};

TEST(Window, ReportsAnyFailureOfAHandlerAndGoesOn) {
  ActingForm form;
  form.Show();
  const auto run_handler = [&] { SendMessageW(form.Handle(), WM_APP, 0, 0); };

  form.action = [] { Check(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), L"No entry."); };
  EXPECT_EQ(MessageFrom(run_handler), L"No entry.\n\nAccess denied.");
  form.action = [] { throw std::out_of_range("index"); };
  EXPECT_THAT(MessageFrom(run_handler),
              ::testing::StartsWith(L"The action could not be completed.\n\n"));
  EXPECT_TRUE(form.IsLoaded());
}

TEST(Window, FormThatFailsToLoadIsNotLeftLoaded) {
  ActingForm form;
  form.action = [] { throw Error(E_FAIL, L"No."); };
  EXPECT_THROW(form.Show(), Error);
  EXPECT_FALSE(form.IsLoaded());
}

// Every test that presses keys or clicks relies on this; see no_x_input.c.
TEST(Display, LeavesAKeyDownWhileAWindowAppears) {
  keybd_event(VK_SHIFT, 0, 0, 0);
  const ScopeExit release([] { keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0); });
  ActingForm form;
  form.Show();
  EXPECT_SOON(ColorAt(form.Handle(), {5, 5}), GetSysColor(COLOR_BTNFACE));
  EXPECT_SOON(GetQueueStatus(QS_ALLINPUT), 0U);  // Wine has read what X had to say about that.
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
}

}  // namespace
}  // namespace quistrel::test
