#include "platform/win32/main_window.h"

#include "platform/win32/dpi.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/win32_instance.h"
#include "platform/win32/window_messages.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kClassName[] = L"MuanAssistant";
// A fixed tool window: a thin caption with a close box only, not resizable, no taskbar button.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;

HMONITOR MonitorOf(HWND window) { return ::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY); }

}  // namespace

MainWindow::MainWindow(Assistant& assistant, Win32Services& services, HINSTANCE instance)
    : FormHost(assistant.Window(), instance, kStyle, kExStyle),
      assistant_(assistant),
      view_(assistant.Window()),
      windowClass_(WindowClass(instance, kClassName)),
      containerClass_(ContainerPeer::WindowClass(instance)),
      browserClass_(BrowserPeer::WindowClass(instance)) {
  if (!CreateForm(kClassName, CW_USEDEFAULT, CW_USEDEFAULT)) {
    EndOnFailure("the window could not be created");
  }
  services.SetMainWindow(window_);

  // The controls are made once, at their places and in the font for the window's dpi.
  MakeControls();
  CentreOn(MonitorOf(window_));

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
  DestroyForm();
}

void MainWindow::ShowVisible(bool visible) {
  // The window's start-up position is the centre of the screen, whatever start-up did to it
  // before it was first shown.
  const bool first = visible && !shownBefore_;
  if (first) {
    shownBefore_ = true;
    CentreOn(MonitorOf(window_));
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
  tooltips_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                    instance_, nullptr));
  ::SendMessageW(tooltips_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  children_->AddToolTips(tooltips_.get());
  // A tool window shows no icon in its caption and is not among the windows Alt+Tab lists: the
  // icons wait until now too.
  if (!ShowsIcons()) ShowIcons(WindowDpi(window_));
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

void MainWindow::TakeFont(HFONT font) {
  if (tooltips_) ::SendMessageW(tooltips_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> answer = FormMessage(message, wParam, lParam)) return *answer;
  switch (message) {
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
    case WM_QUERYENDSESSION:
      return assistant_.OnQueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION:
      assistant_.OnEndSession(wParam != FALSE);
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
