#include "platform/win32/fatal_error.h"

#include <string>

#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// The one thing the failure path needs from the program: where the baselines are. A failure can
// come from anywhere (an allocation inside the standard library), so it is kept here, set once.
struct LastWish {
  void (*wish)(void*) = nullptr;
  void* context = nullptr;
  bool done = false;
};

LastWish& TheLastWish() {
  static LastWish lastWish;
  return lastWish;
}

}  // namespace

void SetLastWish(void (*wish)(void* context), void* context) {
  TheLastWish().wish = wish;
  TheLastWish().context = context;
}

void EndOnFailure(const char* what) {
  LastWish& lastWish = TheLastWish();
  if (lastWish.wish != nullptr && !lastWish.done) {
    lastWish.done = true;
    lastWish.wish(lastWish.context);
  }
  const std::wstring text = L"运行时错误：" + Widen(what);
  ::MessageBoxW(nullptr, text.c_str(), L"眸安", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ::ExitProcess(1);
}

}  // namespace muan::win32
