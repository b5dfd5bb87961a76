#include "common/form.h"

#include <windowsx.h>

#include "resources/resource_ids.h"

namespace quistrel {
namespace {

void MoveTo(HWND window, int left, int top) noexcept {
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void Form::Show() {
  if (!IsLoaded()) {
    CreateFrame();
    try {
      CreateControls();
      Load();
    } catch (...) {
      Unload();  // Half loaded and invisible, it would keep the program alive for ever.
      throw;
    }
  }
  ShowWindow(Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Handle());
}

void Form::SetLeft(Twips left) noexcept {
  MoveTo(Handle(), ToPixels(left), OuterRect().top);
}

void Form::SetTop(Twips top) noexcept {
  MoveTo(Handle(), OuterRect().left, ToPixels(top));
}

void Form::Hide() noexcept {
  RememberFocus();
  ShowWindow(Handle(), SW_HIDE);
}

void Form::SetMousePointer(MousePointer pointer) noexcept {
  pointer_ = pointer;
  ShowMousePointer();
}

void Form::PaintNow() noexcept {
  if (IsLoaded()) {
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}

LRESULT Form::OnMessage(const Message& message) {
  switch (message.id) {
    case WM_ACTIVATE:
      if (LOWORD(message.wparam) == WA_INACTIVE) {
        RememberFocus();
      }
      break;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_SETCURSOR:
      if (pointer_ != MousePointer::kDefault) {
        ShowMousePointer();
        return TRUE;
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = BeginPaint(Handle(), &paint);
      Paint(dc);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP:
      EndClick(message.lparam);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      // A sent message can close the form while the message loop sleeps. Wake the loop, so that
      // it sees whether this was the last one.
      PostMessageW(nullptr, WM_NULL, 0, 0);
      break;
    default:
      break;
  }
  return Window::OnMessage(message);
}

void Form::CreateFrame() {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  const bool framed = settings_.frame == Frame::kFixed;

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = program;
  window_class.hIcon = framed ? LoadIconW(program, MAKEINTRESOURCEW(IDI_PROGRAM)) : nullptr;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszMenuName = MAKEINTRESOURCEW(settings_.menu);
  window_class.lpszClassName = settings_.class_name;
  // This fails harmlessly from the second load on; any other failure shows in the creation.
  RegisterClassW(&window_class);

  const DWORD style = framed ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
  const DWORD extended_style = framed ? 0 : WS_EX_TOOLWINDOW;
  RECT rect{0, 0, ToPixels(settings_.client_size.width), ToPixels(settings_.client_size.height)};
  AdjustWindowRectEx(&rect, style, settings_.menu != 0, extended_style);
  Adopt(CreateWindowExW(extended_style, settings_.class_name, settings_.caption, style,
                        CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
                        rect.bottom - rect.top, nullptr, nullptr, program, nullptr));
}

void Form::EndClick(LPARAM position) {
  if (GetCapture() != Handle()) {
    return;  // The button went down elsewhere.
  }
  ReleaseCapture();
  const RECT client = ClientRect();
  if (PtInRect(&client, {GET_X_LPARAM(position), GET_Y_LPARAM(position)})) {
    Click();
  }
}

void Form::ShowMousePointer() const noexcept {
  SetCursor(LoadCursorW(nullptr, pointer_ == MousePointer::kHourglass ? IDC_WAIT : IDC_ARROW));
}

void Form::RememberFocus() noexcept {
  if (const HWND focus = GetFocus(); IsChild(Handle(), focus)) {
    last_focus_ = focus;
  }
}

void Form::RestoreFocus() noexcept {
  const HWND control =
      IsChild(Handle(), last_focus_) ? last_focus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (control) {
    SetFocus(control);
  }
}

void CenterOnScreen(Form& form) noexcept {
  const Size screen = ScreenSize();
  form.SetLeft((screen.width - form.Width()) / 2);
  form.SetTop((screen.height - form.Height()) / 2);
}

}  // namespace quistrel
