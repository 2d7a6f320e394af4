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
  services.ShellNotifyIcon(kNimAdd, trayData);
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
  services.ShellNotifyIcon(kNimDelete, trayData);
  services.EndProgram();
}

}  // namespace muan
