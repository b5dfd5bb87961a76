/*
 * Shows a static text in a colour that Create stores before the window exists and OnReflected
 * hands out whenever Windows asks how to paint it, and makes bold fonts.
 */
#include "controls/label.h"

#include <commctrl.h>

#include "common/error.h"

namespace quistrel {

void Label::Create(const Window& parent, const Bounds& bounds, const wchar_t* text, HFONT font,
                   COLORREF color) {
  color_ = color;
  CreateChild(parent, WC_STATICW, bounds, SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY);
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font));
  Send(WM_SETTEXT, 0, text);
}

std::optional<LRESULT> Label::OnReflected(const Message& message) {
  if (message.id != WM_CTLCOLORSTATIC) {
    return std::nullopt;
  }
  const auto dc = reinterpret_cast<HDC>(message.wparam);
  SetTextColor(dc, color_);
  // Must match the returned brush, or the letters would stand on patches of another colour.
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// A negative height means the height of the characters without their internal leading. At 96 DPI,
// 9.75 points give 9.75 * 20 / 15 = 13, so lfHeight is -13.
Font CreateBoldFont(const wchar_t* face, float points) {
  constexpr Twips kTwipsPerPoint = 20;
  LOGFONTW font{};
  // Rounded down, so that a text that fits its box at one DPI fits at the others.
  font.lfHeight = -static_cast<LONG>(points * kTwipsPerPoint / TwipsPerPixel());
  font.lfWeight = FW_BOLD;
  font.lfCharSet = ANSI_CHARSET;
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return Font(CheckWin32(CreateFontIndirectW(&font), L"A font is not available."));
}

}  // namespace quistrel
