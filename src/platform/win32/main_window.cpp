#include "platform/win32/main_window.h"

#include <utility>

#include "pictures/picture_ids.h"
#include "platform/win32/dpi.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_instance.h"
#include "platform/win32/window_messages.h"
#include "view/control_table.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kClassName[] = L"MuanAssistant";
// A fixed tool window: a thin caption with a close box only, not resizable, no taskbar button.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
// WM_GETDPISCALEDSIZE, sent by Windows 10 (1703 and later), which the headers' target predates.
constexpr UINT kGetDpiScaledSize = 0x02E4;

// Common controls repaint themselves in new system colours only when told.
BOOL CALLBACK TellColourChange(HWND child, LPARAM /*unused*/) {
  ::SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}

}  // namespace

WNDCLASSEXW MainWindow::WindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &MainWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  return windowClass;
}

MainWindow::MainWindow(Assistant& assistant, Win32Services& services, HINSTANCE instance)
    : assistant_(assistant),
      view_(assistant.Window()),
      windowClass_(WindowClass(instance)),
      containerClass_(ContainerPeer::WindowClass(instance)),
      browserClass_(BrowserPeer::WindowClass(instance)),
      surface_(Backdrop::Solid(view_.window.Background())),
      bitmaps_(instance) {
  const UINT systemDpi = SystemDpi();
  const SIZE outer = OuterSize(systemDpi);
  ::CreateWindowExW(kExStyle, kClassName, Widen(view_.window.Caption()).c_str(), kStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, nullptr, nullptr, instance,
                    this);
  if (window_ == nullptr) EndOnFailure("the window could not be created");
  services.SetMainWindow(window_);

  // The controls are made once, at their places and in the font for the window's dpi.
  const UINT dpi = WindowDpi(window_);
  if (dpi != systemDpi) SizeFor(dpi, nullptr);
  font_ = FontFor(dpi);
  images_.emplace(window_, bitmaps_);
  children_.emplace(view_, window_, surface_, *images_, bitmaps_, Scale{dpi, font_.get()});
  keyboard_.emplace(view_, window_, *children_);
  CentreOnScreen();

  // A program that runs elevated still hears the shell's announcement.
  taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
  if (taskbarCreated_ != 0) {
    ::ChangeWindowMessageFilterEx(window_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
  }
  // A second copy asks this one to show its window.
  showRequest_ = ShowWindowRequestMessage();
  if (showRequest_ != 0) {
    ::ChangeWindowMessageFilterEx(window_, showRequest_, MSGFLT_ALLOW, nullptr);
  }

  view_.window.AttachPeer(this);
  sessionNotifications_.Start(window_);
}

MainWindow::~MainWindow() {
  view_.window.AttachPeer(nullptr);
  if (window_ != nullptr) ::DestroyWindow(window_);
}

void MainWindow::ShowVisible(bool visible) {
  // The window's start-up position is the centre of the screen, whatever start-up did to it
  // before it was first shown.
  const bool first = visible && !shownBefore_;
  if (first) {
    shownBefore_ = true;
    CentreOnScreen();
  }
  ::ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
  // A timer's message comes only when no other message, input or painting waits: once the
  // window and its controls have been drawn.
  if (first) ::SetTimer(window_, kFirstShownTimerId, USER_TIMER_MINIMUM, nullptr);
}

void MainWindow::FirstShown() {
  ::KillTimer(window_, kFirstShownTimerId);
  if (tooltips_) return;
  // Not owned by the window: under Wine an owned topmost pop-up keeps the window itself from
  // becoming topmost.
  const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  tooltips_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                    instance, nullptr));
  ::SendMessageW(tooltips_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  children_->AddToolTips(tooltips_.get());
  // A tool window shows no icon in its caption and is not among the windows Alt+Tab lists: the
  // icons wait until now too.
  if (!largeIcon_) ShowIcons(WindowDpi(window_));
  assistant_.OnFirstDrawn();
}

void MainWindow::ShowState(WindowState state) {
  ::ShowWindow(window_, state == WindowState::Normal ? SW_SHOWNORMAL : SW_MINIMIZE);
}

// Without the activation, which the window gets when it is shown: activating a window that is
// still hidden only costs time.
void MainWindow::ShowTopmost() {
  ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// Destroying the window posts the quit message; the message loop ends with it.
void MainWindow::End() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

SIZE MainWindow::OuterSize(UINT dpi) const {
  const RECT outer =
      OuterRectForClient(TwipsToPixels(view_.window.ClientWidth(), dpi),
                         TwipsToPixels(view_.window.ClientHeight(), dpi), kStyle, kExStyle, dpi);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

void MainWindow::SizeFor(UINT dpi, const RECT* suggested) {
  const SIZE outer = OuterSize(dpi);
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (suggested == nullptr) flags |= SWP_NOMOVE;
  ::SetWindowPos(window_, nullptr, suggested != nullptr ? suggested->left : 0,
                 suggested != nullptr ? suggested->top : 0, outer.cx, outer.cy, flags);
}

UniqueFont MainWindow::FontFor(UINT dpi) {
  LOGFONTW description = MessageFontAt(dpi);
  return UniqueFont(::CreateFontIndirectW(&description));
}

void MainWindow::ApplyDpi(UINT dpi, const RECT* suggested) {
  SizeFor(dpi, suggested);
  // Everything follows the dpi: places, the font (and with it the labels that fit their text),
  // the pictures, the tooltip and the window's icons.
  UniqueFont font = FontFor(dpi);
  images_->Layout(dpi);
  children_->Layout(Scale{dpi, font.get()});
  if (tooltips_) {
    ::SendMessageW(tooltips_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  }
  font_ = std::move(font);
  bitmaps_.KeepOnly(dpi);
  ShowIcons(dpi);
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The caption's small icon and the large one (Alt+Tab) at the sizes the system shows at `dpi`.
void MainWindow::ShowIcons(UINT dpi) {
  const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  UniqueIcon large = LoadProgramIcon(instance, SystemMetricAt(SM_CXICON, dpi));
  UniqueIcon small = LoadProgramIcon(instance, SystemMetricAt(SM_CXSMICON, dpi));
  ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
  ::SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
  // The icons shown before go only now that the window no longer shows them.
  largeIcon_ = std::move(large);
  smallIcon_ = std::move(small);
}

bool MainWindow::TranslateKeys(const MSG& message) {
  return window_ != nullptr && keyboard_ && keyboard_->Translate(message);
}

void MainWindow::CentreOnScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer;
  ::GetWindowRect(window_, &outer);
  const RECT& screen = monitor.rcWork;
  const int left = screen.left + ((screen.right - screen.left) - (outer.right - outer.left)) / 2;
  const int top = screen.top + ((screen.bottom - screen.top) - (outer.bottom - outer.top)) / 2;
  ::SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    static_cast<MainWindow*>(create->lpCreateParams)->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT MainWindow::ImagePlace(int id, LPARAM part) const {
  if (!children_) return 0;
  const auto found = children_->ImagePlace(id);
  if (!found) return 0;
  const auto& [window, place] = *found;
  switch (part) {
    case 0:
      return MAKELRESULT(place.left, place.top);
    case 1:
      return MAKELRESULT(place.right, place.bottom);
    case 2:
      return reinterpret_cast<LRESULT>(window);
    default:
      return 0;
  }
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  ChildPeer* const peer = children_ ? children_->Find(reinterpret_cast<HWND>(lParam)) : nullptr;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window_, &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, surface_.Brush());
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window_, &paint);
      if (images_) images_->Paint(dc);
      ::EndPaint(window_, &paint);
      return 0;
    }
    case WM_COMMAND:
      if (peer == nullptr) break;
      peer->OnCommand(HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      if (peer == nullptr) break;
      peer->OnScroll(LOWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (peer == nullptr) break;
      if (const HBRUSH brush = peer->OnColour(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_TIMER:
      if (wParam == kFirstShownTimerId) {
        FirstShown();
        return 0;
      }
      if (wParam == static_cast<WPARAM>(TimerId::Minute)) {
        // Refused at start-up when the session services were not running yet.
        if (!sessionNotifications_.Started()) sessionNotifications_.Start(window_);
      }
      if (IsProgramTimer(wParam)) {
        assistant_.OnTimer(static_cast<TimerId>(wParam));
        return 0;
      }
      break;
    case WM_HOTKEY:
      assistant_.OnHotKey(static_cast<HotKeyId>(wParam));
      return 0;
    case WM_POWERBROADCAST:
    case WM_DISPLAYCHANGE:
    case WM_WTSSESSION_CHANGE:
    case WM_TIMECHANGE: {
      const std::optional<SystemEvent> event = SystemEventOf(message, wParam);
      if (!event) break;
      assistant_.OnSystemEvent(*event);
      return message == WM_POWERBROADCAST ? TRUE : 0;
    }
    case WM_MOUSEMOVE:
      // Over a tab or the back button the image's own; anywhere else the bare background.
      if (images_ && images_->PointerMessage(message, lParam)) return 0;
      view_.ResetTabPictures();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (images_) images_->PointerMessage(message, lParam);
      return 0;
    case kImagePlaceMessage:
      return ImagePlace(static_cast<int>(wParam), lParam);
    case WM_GETOBJECT:
      // A screen reader asks: the tabs and the back button are among the client area's children.
      if (images_) {
        if (const LRESULT object = images_->AccessibleObject(wParam, lParam)) return object;
      }
      break;
    case kTrayMessage:
      assistant_.OnTrayEvent(static_cast<int>(LOWORD(lParam)));
      return 0;
    case WM_CLOSE:
      if (!view_.CloseToTray()) ::DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      for (UINT_PTR timer = static_cast<UINT_PTR>(TimerId::Minute); timer <= kLastTimerId;
           ++timer) {
        ::KillTimer(window_, timer);
      }
      sessionNotifications_.Stop();
      ::PostQuitMessage(0);
      return 0;
    case kGetDpiScaledSize: {
      // The client area is fixed in twips: the size at the new dpi is exact, not the system's
      // proportional guess, so the suggested rectangle of WM_DPICHANGED is already right.
      *reinterpret_cast<SIZE*>(lParam) = OuterSize(static_cast<UINT>(wParam));
      return TRUE;
    }
    case WM_DPICHANGED:
      ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      // As a dialog does: the keyboard focus comes back to the control that had it.
      if (!keyboard_) break;
      if (LOWORD(wParam) == WA_INACTIVE) {
        keyboard_->Deactivated();
      } else {
        keyboard_->Activated();
      }
      return 0;
    case kFocusCheckMessage:
      if (keyboard_) keyboard_->KeepFocusUsable(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_QUERYENDSESSION:
      return assistant_.OnQueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION:
      assistant_.OnEndSession(wParam != FALSE);
      return 0;
    case WM_SYSCOLORCHANGE:
      ::EnumChildWindows(window_, &TellColourChange, 0);
      ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return 0;
    default:
      if (message == showRequest_ && showRequest_ != 0) {
        assistant_.OnShowRequest();
        return 1;
      }
      if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        assistant_.OnShellRestarted();
        return 0;
      }
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace muan::win32
