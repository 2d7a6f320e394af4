#include "platform/win32/browser_peer.h"

#include "platform/win32/fatal_error.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kClassName[] = L"MuanBrowserPanel";
// The panel's own timer that creates the control.
constexpr UINT_PTR kCreateTimerId = 1;

}  // namespace

WNDCLASSEXW BrowserPeer::WindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &BrowserPeer::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // Until the control covers it, and for good when there is none: an empty page.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  return windowClass;
}

BrowserPeer::BrowserPeer(Control& control, HWND parent, const Backdrop& parentBackdrop,
                         const Scale& scale)
    : ChildPeer(control, parentBackdrop) {
  CreateWindowFor(parent, scale, kClassName, L"", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, this);
}

BrowserPeer::~BrowserPeer() { CloseBrowser(); }

void BrowserPeer::ShowText(const std::string& address) { navigation_.Request(address); }

void BrowserPeer::CreateBrowser() {
  ole_.emplace();
  if (ole_->Ready()) browser_ = EmbeddedBrowser::Create(window_);
  if (!browser_) {
    CloseBrowser();
    return;
  }
  navigation_.BrowserCreated([this](const std::string& address) {
    if (browser_) browser_->Navigate(Widen(address));
  });
}

void BrowserPeer::CloseBrowser() {
  navigation_.BrowserUnavailable();
  browser_.reset();
  ole_.reset();
}

LRESULT CALLBACK BrowserPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<BrowserPeer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  // Messages sent while CreateWindowEx runs come before the peer has its window's handle.
  self->window_ = window;
  return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT BrowserPeer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      // The control waits until the window has been drawn: a timer message comes only when no
      // posted message, input or paint is pending, so one set at the panel's first paint arrives
      // once the window and all its controls have been painted.
      if (!creationScheduled_) {
        creationScheduled_ = true;
        ::SetTimer(window_, kCreateTimerId, USER_TIMER_MINIMUM, nullptr);
      }
      break;
    case WM_TIMER:
      if (wParam != kCreateTimerId) break;
      ::KillTimer(window_, kCreateTimerId);
      CreateBrowser();
      return 0;
    case WM_SIZE:
      if (browser_) {
        RECT area;
        ::GetClientRect(window_, &area);
        browser_->Place(area);
      }
      return 0;
    case WM_DESTROY:
      // Before the control's own windows, which are the panel's children, are destroyed.
      ::KillTimer(window_, kCreateTimerId);
      CloseBrowser();
      return 0;
    case WM_CLOSE:
      // Meant for a dialog (a multi-line edit box sends it on Escape); the panel stays.
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace muan::win32
