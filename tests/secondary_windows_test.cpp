#include <windows.h>

#include <commctrl.h>

#include <gmock/gmock.h>

#include "secondary_windows/frm_about.h"
#include "secondary_windows/frm_help.h"
#include "tests/support/layout.h"

namespace quistrel::test {
namespace {

TEST(Layout, HelpWindow) {
  frmHelp form([] {});
  form.Show();
  const HWND help = form.Handle();
  const Box client = FromTwips({0, 0, 6495, 6015});
  EXPECT_EQ(ClientBox(help), client);
  EXPECT_EQ(ScreenBox(help)[2], client[2]) << "It has a border";
  EXPECT_TRUE(GetWindowLongW(help, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  ExpectCentred(help);

  // The picture has a blue outline, which must reach the far corner.
  EXPECT_SOON(IsBlue(ColorAt(help, {client[2] - 1, client[3] - 1})), true);
}

TEST(Layout, AboutWindow) {
  frmAbout form;
  form.Show();
  const HWND about = form.Handle();
  ExpectFixedFrame(about);
  ExpectCentred(about);
  EXPECT_EQ(ClientBox(about), FromTwips({0, 0, 4230, 3300}));

  const std::vector<HWND> controls = Children(about, WC_STATICW);
  const Box boxes[] = {{1860, 360, 510, 510},
                       {968, 1155, 2295, 255},
                       {608, 1875, 3015, 255},
                       {555, 2475, 3120, 255},
                       {488, 2835, 3255, 255}};
  ASSERT_EQ(controls.size(), std::size(boxes));
  EXPECT_EQ(GetFocus(), controls[0]);
  EXPECT_EQ(TextOf(controls[1]), L"Quistrel for Solid Edge");

  const Owned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  for (size_t index = 0; index < controls.size(); ++index) {
    SCOPED_TRACE(index);
    const Box box = FromTwips(boxes[index]);
    EXPECT_EQ(BoxInParent(controls[index]), box);

    const std::wstring text = TextOf(controls[index]);
    SelectObject(dc.get(),
                 reinterpret_cast<HFONT>(SendMessageW(controls[index], WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    EXPECT_LE(extent.cx, box[2]);
    EXPECT_LE(extent.cy, box[3]);
  }

  const Box rule = FromTwips({488, 1635, 3728, 0});
  EXPECT_SOON(ColorAt(about, {0, rule[1]}), GetSysColor(COLOR_BTNFACE));
  EXPECT_SOON(ColorAt(about, {rule[0], rule[1]}), RGB(0, 0, 0));
  EXPECT_EQ(ColorAt(about, {rule[2] - 1, rule[1]}), RGB(0, 0, 0));
  EXPECT_EQ(ColorAt(about, {rule[2], rule[1]}), GetSysColor(COLOR_BTNFACE));
  EXPECT_SOON(ColorAt(controls[0], {0, 0}), GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace
}  // namespace quistrel::test
