#pragma once

// GoogleTest's Notification is built on std::mutex, which the win32-threads MinGW lacks; this
// one waits on a Windows event instead. Included ahead of everything in GoogleTest and the tests.
#define GTEST_HAS_NOTIFICATION_ 1

#include "../windows_api.h"

namespace testing::internal {

class Notification {
 public:
  Notification() : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { ::CloseHandle(event_); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  void Notify() { ::SetEvent(event_); }
  void WaitForNotification() { ::WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace testing::internal
