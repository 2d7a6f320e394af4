// Whose a message box is: the program's window the user is in holds it (and cannot be used
// until it is answered); with none of them in use, the main window.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/win32_notices.h"

namespace muan::win32 {
namespace {

constexpr wchar_t kClass[] = L"MuanNoticeOwnerTest";

UniqueWindow MakeWindow(const wchar_t* caption) {
  return UniqueWindow(::CreateWindowExW(0, kClass, caption, WS_OVERLAPPEDWINDOW, 40, 40, 300, 200,
                                        nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
}

// What was seen of the box while it was open, then answered No.
struct SeenBox {
  HWND owner = nullptr;
  bool ownerUsable = true;
  bool found = false;
};
SeenBox seen;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !::IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Runs inside the box's own message loop.
void CALLBACK LookAtBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
  if (box == nullptr) return;
  ::KillTimer(nullptr, timer);
  seen.found = true;
  seen.owner = ::GetWindow(box, GW_OWNER);
  seen.ownerUsable = seen.owner != nullptr && ::IsWindowEnabled(seen.owner) != FALSE;
  ::PostMessageW(box, WM_COMMAND, IDNO, 0);
}

class NoticeOwner : public ::testing::Test {
 protected:
  NoticeOwner() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    ::RegisterClassW(&windowClass);
    main_ = MakeWindow(L"main");
    settings_ = MakeWindow(L"settings");
    notices_.SetWindow(main_.get());
    seen = SeenBox{};
  }
  ~NoticeOwner() override {
    main_.reset();
    settings_.reset();
    ::UnregisterClassW(kClass, ::GetModuleHandleW(nullptr));
  }
  bool AskAndLook() {
    // A main window an earlier test destroyed may have left the thread's quit message, which
    // would end the box at once.
    MSG quit;
    while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &LookAtBox);
    const bool yes = notices_.Ask({"要继续吗？", "眸安 更多设置"});
    ::KillTimer(nullptr, timer);
    return yes;
  }

  UniqueWindow main_;
  UniqueWindow settings_;
  Win32Notices notices_;
};

TEST_F(NoticeOwner, TheWindowInUseHoldsTheQuestionUntilItIsAnswered) {
  ::ShowWindow(settings_.get(), SW_SHOW);
  ::SetActiveWindow(settings_.get());
  ASSERT_EQ(::GetActiveWindow(), settings_.get());

  EXPECT_FALSE(AskAndLook()) << "answered No";
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.owner, settings_.get());
  EXPECT_FALSE(seen.ownerUsable) << "its buttons cannot be pressed behind the box";
  EXPECT_TRUE(::IsWindowEnabled(settings_.get())) << "usable again once answered";
}

TEST_F(NoticeOwner, WithNoWindowInUseTheMainWindowOwnsIt) {
  // Both hidden, as when the program lives in the notification area.
  EXPECT_FALSE(AskAndLook());
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.owner, main_.get());
}

}  // namespace
}  // namespace muan::win32
