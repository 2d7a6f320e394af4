#include "core/form1.h"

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
  trayData.uCallbackMessage = kWmMouseMove;
  trayData.hIcon = services.WindowIcon(window.WindowHandle());
  trayData.szTip = "岫朗眸安";
  services.ShellNotifyIcon(kNimAdd, trayData);
}

// Tray events arrive as pointer moves whose x is the tray's mouse-message number.
void Form1::Form_MouseMove(int x) {
  ResetTabImages();
  if (x == kTrayRightButtonUp) {
    std::vector<std::string> captions;
    for (const MenuItem& item : system.items) captions.push_back(item.caption);
    const int chosen = services.PopupMenu(captions);
    if (chosen >= 0 && chosen < static_cast<int>(system.items.size())) {
      system.items[static_cast<std::size_t>(chosen)].onClick();
    }
  } else if (x == kTrayLeftButtonUp) {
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
