/*
 * Lays out a fixed window with a picture, four coloured texts and a painted rule, and unloads it
 * on a click. CreateControls makes the font before the labels, which all borrow the one handle.
 * The rule is no control, so Paint draws it afresh each time.
 */
#include "secondary_windows/frm_about.h"

#include "resources/resource_ids.h"

namespace quistrel {
namespace {

constexpr Size kClientSize{4230, 3300};
// The boxes are centred in the client width of 4230 twips: here 1860 + 510 / 2 = 2115. The labels
// align their text to the left, so a text of another length needs a new box to look centred.
constexpr Bounds kPicture1Bounds{1860, 360, 510, 510};
constexpr Bounds kLabel1Bounds{968, 1155, 2295, 255};
constexpr Bounds kLabel2Bounds{608, 1875, 3015, 255};
constexpr Bounds kLabel3Bounds{555, 2475, 3120, 255};
constexpr Bounds kLabel4Bounds{488, 2835, 3255, 255};

// The rule. It is painted on the form, so a click on it is the form's.
constexpr struct {
  // In twips from the form's corner. At 96 DPI a pixel is 15 twips, so the rule lies 1635 / 15 =
  // 109 pixels down.
  Twips left;
  Twips right;
  Twips top;
} Line1{488, 3728, 1635};

constexpr float kFontPoints = 9.75F;
constexpr COLORREF kTitleColor = RGB(0, 0, 128);
constexpr COLORREF kCreditColor = RGB(192, 0, 0);
constexpr COLORREF kAddressColor = RGB(0, 64, 0);

}  // namespace

frmAbout::frmAbout() : Form({L"Quistrel.frmAbout", L"About", Frame::kFixed, kClientSize}) {}

void frmAbout::CreateControls() {
  font_ = CreateBoldFont(L"Tahoma", kFontPoints);
  const HFONT font = font_.get();
  Picture1.Create(*this, kPicture1Bounds, IDB_ABOUT);
  Label1.Create(*this, kLabel1Bounds, L"Quistrel for Solid Edge", font, kTitleColor);
  Label2.Create(*this, kLabel2Bounds, L"By the Quistrel developers", font, kCreditColor);
  Label3.Create(*this, kLabel3Bounds, L"E-mail: quistrel@example.org", font, kAddressColor);
  Label4.Create(*this, kLabel4Bounds, L"Web: quistrel.example.org", font, kAddressColor);
}

void frmAbout::Paint(HDC dc) noexcept {
  // A stock pen belongs to the system and needs no deleting.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveToEx(dc, ToPixels(Line1.left), ToPixels(Line1.top), nullptr);
  LineTo(dc, ToPixels(Line1.right), ToPixels(Line1.top));
}

void frmAbout::Load() {
  CenterOnScreen(*this);
}

void frmAbout::Click() {
  Unload();
}

}  // namespace quistrel
