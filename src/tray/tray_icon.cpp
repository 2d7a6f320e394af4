#include "tray/tray_icon.h"

namespace muan {

namespace {

constexpr int kLeftButtonUp = 514;   // WM_LBUTTONUP
constexpr int kRightButtonUp = 517;  // WM_RBUTTONUP
// NIF_MESSAGE | NIF_ICON | NIF_TIP: the callback message, the icon and the tip count.
constexpr std::uint32_t kMessageIconTip = 7;
constexpr const char* kTip = "岫朗眸安";

}  // namespace

TrayAction TrayActionFor(int mouseMessage) {
  if (mouseMessage == kRightButtonUp) return TrayAction::OpenMenu;
  if (mouseMessage == kLeftButtonUp) return TrayAction::ShowWindow;
  return TrayAction::None;
}

TrayIcon::TrayIcon(TrayService& tray, ClockService& clock)
    : tray_(tray), clock_(clock), record_{0, kMessageIconTip, kTrayMessage, kTip} {}

void TrayIcon::Add() {
  retry_.Begin();
  PutInTray();
}

// A new shell has an empty tray: the icon goes back, unless it was never added or is gone for
// good.
void TrayIcon::ShellRestarted() {
  if (!retry_.Wanted()) return;
  retry_.Begin();
  PutInTray();
}

void TrayIcon::RetryDue() {
  clock_.StopTimer(TimerId::TrayRetry);
  if (retry_.TakeRetry()) PutInTray();
}

// An add fails too when the shell still holds the icon (a shell that announced itself without
// having lost it); the same record then modifies it, which succeeds only for an icon it holds.
void TrayIcon::PutInTray() {
  if (tray_.Notify(TrayRequest::Add, record_) || tray_.Notify(TrayRequest::Modify, record_)) {
    retry_.Succeeded();
  } else if (retry_.Failed()) {
    clock_.StartTimer(TimerId::TrayRetry, TrayRetry::kDelayMs);
  }
}

// An icon that was never put in (the program ended before its window was first drawn) is not
// taken out of a tray that never had it.
void TrayIcon::Remove() {
  const bool wanted = retry_.Wanted();
  retry_.End();
  if (wanted) tray_.Notify(TrayRequest::Remove, record_);
}

}  // namespace muan
