#include "platform/win32/settings_window.h"

#include "platform/win32/container_peer.h"
#include "platform/win32/dpi.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kClassName[] = L"MuanMoreSettings";
// A caption with a close box only, not resizable; a button on the taskbar, since the program's
// other window is hidden whenever this one is of use.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

bool ClassRegistered(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  return ::GetClassInfoExW(instance, name, &known) != FALSE;
}

HMONITOR MonitorOfPointer() {
  POINT pointer{};
  ::GetCursorPos(&pointer);
  return ::MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
}

}  // namespace

SettingsWindow::SettingsWindow(MoreSettingsWindow& view, HINSTANCE instance)
    : FormHost(view, instance, kStyle, kExStyle), view_(view) {
  view_.window.AttachPeer(this);
}

SettingsWindow::~SettingsWindow() {
  view_.window.AttachPeer(nullptr);
  DestroyForm();
}

bool SettingsWindow::Make() {
  if (!windowClass_) windowClass_.emplace(WindowClass(instance_, kClassName));
  const WNDCLASSEXW frames = ContainerPeer::WindowClass(instance_);
  if (!containerClass_ && !ClassRegistered(instance_, frames.lpszClassName)) {
    containerClass_.emplace(frames);
  }
  // Made on the pointer's monitor, so that it takes that monitor's dpi from the first.
  const HMONITOR monitor = MonitorOfPointer();
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(monitor, &info);
  DestroyForm();  // the peers of a window that was ended
  if (!CreateForm(kClassName, info.rcWork.left, info.rcWork.top)) return false;
  MakeControls();
  CentreOn(monitor);
  ShowIcons(WindowDpi(window_));
  return true;
}

void SettingsWindow::ShowVisible(bool visible) {
  if (!visible) {
    if (window_ != nullptr) ::ShowWindow(window_, SW_HIDE);
    return;
  }
  if (window_ == nullptr && !Make()) return;
  ::ShowWindow(window_, SW_SHOW);
  ::SetForegroundWindow(window_);
}

void SettingsWindow::ShowState(WindowState state) {
  if (window_ == nullptr) return;
  ::ShowWindow(window_, state == WindowState::Normal ? SW_SHOWNORMAL : SW_MINIMIZE);
}

void SettingsWindow::ShowTopmost() {
  if (window_ == nullptr) return;
  ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// Its peers may be running the very handler that ends it: they go at the next making.
void SettingsWindow::End() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

LRESULT SettingsWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> answer = FormMessage(message, wParam, lParam)) return *answer;
  if (message == WM_CLOSE) {
    view_.Cancel();
    return 0;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace muan::win32
