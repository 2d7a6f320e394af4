#pragma once

namespace muan {

// When the tray icon is to be added again. A failed add is tried again a few times, a few seconds
// apart (the shell may be starting or busy); a new shell (it restarted) starts a new round; once
// the program has taken the icon away for good, nothing brings it back.
class TrayRetry {
 public:
  static constexpr int kRetries = 5;
  static constexpr int kDelayMs = 3000;

  // The icon is wanted in the tray from now on: start-up, or a shell that restarted.
  void Begin() {
    wanted_ = true;
    retriesLeft_ = kRetries;
  }
  // An add failed: true when another try is due after kDelayMs.
  bool Failed() {
    if (!wanted_ || retriesLeft_ == 0) return false;
    --retriesLeft_;
    pending_ = true;
    return true;
  }
  // The icon is in the tray.
  void Succeeded() { pending_ = false; }
  // The retry time has come: true when a try is still due.
  bool TakeRetry() {
    const bool due = pending_ && wanted_;
    pending_ = false;
    return due;
  }
  // The icon was taken away for good (exit, end of the session).
  void End() {
    wanted_ = false;
    pending_ = false;
  }
  bool Wanted() const { return wanted_; }

 private:
  bool wanted_ = false;
  bool pending_ = false;
  int retriesLeft_ = 0;
};

}  // namespace muan
