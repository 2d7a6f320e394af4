#include "core/form1.h"
#include "shell/control_ids.h"

namespace muan {

namespace {

constexpr int kTrayLeftButtonUp = 514;   // WM_LBUTTONUP
constexpr int kTrayRightButtonUp = 517;  // WM_RBUTTONUP
constexpr std::uint32_t kNifMessageIconTip = 7;
constexpr std::uint32_t kNotifyIconDataSize = 88;

}  // namespace

void Form1::AddTrayIcon() {
  trayData.cbSize = kNotifyIconDataSize;
  trayData.hWnd = window.WindowHandle();
  trayData.uID = 0;
  trayData.uFlags = kNifMessageIconTip;
  trayData.uCallbackMessage = kTrayMessage;
  trayData.hIcon = services.WindowIcon(window.WindowHandle());
  trayData.szTip = "岫朗眸安";
  trayRetry_.Begin();
  PutIconInTray();
}

// A new shell has an empty tray: the icon goes back, unless it was never added or is gone for
// good.
void Form1::TaskbarCreated() {
  if (!trayRetry_.Wanted()) return;
  trayRetry_.Begin();
  PutIconInTray();
}

void Form1::RetryTrayIcon() {
  services.StopTimer(kTrayRetryTimerId);
  if (trayRetry_.TakeRetry()) PutIconInTray();
}

// An add fails too when the shell still holds the icon (a shell that announced itself without
// having lost it); the same record then modifies it, which succeeds only for an icon it holds.
void Form1::PutIconInTray() {
  if (services.ShellNotifyIcon(kNimAdd, trayData)) {
    trayRetry_.Succeeded();
  } else {
    TrayAddFailed();
  }
}

void Form1::TrayAddFailed() {
  if (!trayRetry_.Wanted()) return;
  if (services.ShellNotifyIcon(kNimModify, trayData)) {
    trayRetry_.Succeeded();
  } else if (trayRetry_.Failed()) {
    services.StartTimer(kTrayRetryTimerId, TrayRetry::kDelayMs);
  }
}

void Form1::RemoveTrayIcon() {
  trayRetry_.End();
  services.ShellNotifyIcon(kNimDelete, trayData);
}

// The pointer over the window's bare background puts the tabs back to normal.
void Form1::Form_MouseMove() { ResetTabImages(); }

// A tray event: `message` is the mouse message that happened over the icon. Like a pointer move
// over the window it puts the tabs back; the releases of the left and right buttons act.
void Form1::TrayEvent(int message) {
  ResetTabImages();
  if (message == kTrayRightButtonUp) {
    std::vector<std::string> captions;
    for (const MenuItem& item : system.items) captions.push_back(item.caption);
    const int chosen = services.PopupMenu(captions);
    if (chosen >= 0 && chosen < static_cast<int>(system.items.size())) {
      system.items[static_cast<std::size_t>(chosen)].onClick();
    }
  } else if (message == kTrayLeftButtonUp) {
    ShowAssistant();
  }
}

// Closing only hides the window; the tray icon brings it back.
bool Form1::Form_Unload() {
  window.SetState(WindowState::Minimised);
  window.SetVisible(false);
  return true;
}

void Form1::ExitProgram() {
  RestoreSavedRamp();
  RemoveTrayIcon();
  services.EndProgram();
}

}  // namespace muan
