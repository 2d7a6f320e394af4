/*
 * Tests the help panel's embedded browser in the program's real window, and the BrowserSite object
 * that hosts it. The window tests queue a navigation, show the window, then handle the thread's
 * messages until the browser's own child window appears inside the panel. They then check that
 * this window covers the panel's client area, follows a WM_DPICHANGED relayout and goes away with
 * the main window. The COM tests build a site on a bare STATIC window and check QueryInterface
 * identity, reference counts and the window context given to the control. PumpUntil drives the
 * message loop, and SameRect compares rectangles that are both in screen coordinates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/win32/browser_site.h"
#include "platform/win32/dpi.h"
#include "program_window.h"

namespace muan::win32 {
namespace {

// Handles the thread's messages until `done` holds or `seconds` have passed.
bool PumpUntil(const std::function<bool()>& done, double seconds) {
  // The deadline is fixed once, in milliseconds: 30 seconds gives now + 30000.
  const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  // The condition is checked before each drain, so one that already holds returns at once; between
  // drains the thread waits up to 20 ms, waking early on new input.
  while (!done()) {
    if (::GetTickCount64() > end) return false;
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT is dropped, not obeyed, so the wait keeps going until the condition or the
      // deadline.
      if (message.message == WM_QUIT) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  return true;
}

// Handles the thread's messages for a while.
void Pump(double seconds) {
  // The condition never holds, so this always runs the full time, and its false result is ignored.
  PumpUntil([] { return false; }, seconds);
}

// Both client corners are mapped to the screen, so the result compares directly with a child's
// GetWindowRect.
RECT ClientOnScreen(HWND window) {
  RECT rect;
  ::GetClientRect(window, &rect);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT WindowRect(HWND window) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  return rect;
}

::testing::AssertionResult SameRect(const RECT& a, const RECT& b) {
  // An AssertionResult lets a failed EXPECT_TRUE print both rectangles.
  if (::EqualRect(&a, &b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.left << "," << a.top << ")-(" << a.right << ","
                                       << a.bottom << ") differs from (" << b.left << "," << b.top
                                       << ")-(" << b.right << "," << b.bottom << ")";
}

// The program's real window, the help panel's navigations going to the panel as in the program.
class BrowserPanelTest : public ProgramWindow {
 protected:
  // The panel is found by the identifier taken from its control's name: the panel's window, not
  // the browser inside it.
  HWND Panel() const { return ::GetDlgItem(mainWindow, ControlId(view.helpPanel.Name())); }
  // The control's own window inside the panel, once it exists.
  HWND BrowserControl() const { return ::GetWindow(Panel(), GW_CHILD); }
};

TEST_F(BrowserPanelTest, ComesOnlyAfterTheWindowHasShownAndFillsThePanelAtEveryDpi) {
  ASSERT_NE(Panel(), nullptr);
  view.helpPanel.Navigate("about:blank");
  view.ShowAssistant();
  // Showing the window must not create the browser. It may come only once messages are handled
  // afterwards.
  EXPECT_EQ(BrowserControl(), nullptr) << "created while the window was being shown";

  ASSERT_TRUE(PumpUntil([&] { return BrowserControl() != nullptr; }, 30))
      << "no browser in the panel after the window was shown";
  // The control fills the panel exactly: its window rectangle equals the panel's client area on
  // screen.
  EXPECT_TRUE(SameRect(WindowRect(BrowserControl()), ClientOnScreen(Panel())));
  EXPECT_TRUE(::IsWindowVisible(BrowserControl()));

  // The window moves to a monitor of 144 dpi: everything is laid out again, the control too.
  RECT suggested = WindowRect(mainWindow);
  // The suggestion keeps the current top-left corner, with an 800 by 700 size.
  suggested.right = suggested.left + 800;
  suggested.bottom = suggested.top + 700;
  ::SendMessageW(mainWindow, WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  // A short pump lets posted layout work run before anything is measured.
  Pump(0.2);
  RECT panel;
  ::GetClientRect(Panel(), &panel);
  // The panel's client size is its size in twips converted at 144 dpi.
  EXPECT_EQ(panel.right, TwipsToPixels(2415, 144));
  EXPECT_EQ(panel.bottom, TwipsToPixels(5415, 144));
  EXPECT_TRUE(SameRect(WindowRect(BrowserControl()), ClientOnScreen(Panel())));

  // Closed and released with the window, before its own windows go.
  const HWND control = BrowserControl();
  ::DestroyWindow(mainWindow);
  EXPECT_FALSE(::IsWindow(control));
  view.helpPanel.Navigate("about:blank");  // nothing left to navigate, and no failure
  // Destroying the main window is expected to have posted a quit message.
  EXPECT_TRUE(TakeQuitMessage());
}

TEST_F(BrowserPanelTest, StaysEmptyWhileTheWindowIsNeverShown) {
  view.helpPanel.Navigate("about:blank");
  // Even with messages handled, no browser appears while the window stays hidden.
  Pump(0.3);
  EXPECT_EQ(BrowserControl(), nullptr);
}

// ---------------------------------------------------------------- the site's COM rules

TEST(BrowserSite, AnswersForItsInterfacesWithOneIdentityAndCountsReferences) {
  const UniqueWindow panel(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 20, 161, 361, nullptr,
                                             nullptr, nullptr, nullptr));
  ComPtr<BrowserSite> site = BrowserSite::Create(panel.get());
  ASSERT_TRUE(site);

  struct Case {
    const IID& iid;
    const char* name;
    bool answered;
  };
  const Case cases[] = {
      {IID_IUnknown, "IUnknown", true},
      {IID_IOleClientSite, "IOleClientSite", true},
      {IID_IOleWindow, "IOleWindow", true},
      {IID_IOleInPlaceSite, "IOleInPlaceSite", true},
      {IID_IOleInPlaceFrame, "IOleInPlaceFrame", false},
      {IID_IDispatch, "IDispatch", false},
      {IID_IOleContainer, "IOleContainer", false},
  };
  void* identity = nullptr;
  ASSERT_EQ(site->QueryInterface(IID_IUnknown, &identity), S_OK);
  for (const Case& c : cases) {
    // The answer starts out non-null, so the null check below proves the site clears it when it
    // refuses.
    void* answer = reinterpret_cast<void*>(1);
    const HRESULT result = site->QueryInterface(c.iid, &answer);
    if (!c.answered) {
      EXPECT_EQ(result, E_NOINTERFACE) << c.name;
      EXPECT_EQ(answer, nullptr) << c.name;
      continue;
    }
    ASSERT_EQ(result, S_OK) << c.name;
    // Every interface leads back to the same object.
    void* back = nullptr;
    // Asking any returned interface for IUnknown must give the identity pointer taken above.
    ASSERT_EQ(static_cast<IUnknown*>(answer)->QueryInterface(IID_IUnknown, &back), S_OK);
    EXPECT_EQ(back, identity) << c.name;
    // Each successful QueryInterface added a reference. Releasing them here leaves the count check
    // below seeing only the caller's.
    static_cast<IUnknown*>(back)->Release();
    static_cast<IUnknown*>(answer)->Release();
  }
  static_cast<IUnknown*>(identity)->Release();
  // The caller's reference is the only one left.
  EXPECT_EQ(site->AddRef(), 2u);
  EXPECT_EQ(site->Release(), 1u);
  EXPECT_EQ(site->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(BrowserSite, PlacesTheControlInThePanelUnderTheTopLevelFrame) {
  const UniqueWindow frame(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 503, 407, nullptr,
                                             nullptr, nullptr, nullptr));
  // The panel is 161 by 361 at (344, 48) inside a 503 by 407 frame.
  const HWND panel = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 344, 48, 161, 361, frame.get(),
                                       nullptr, nullptr, nullptr);
  ComPtr<BrowserSite> site = BrowserSite::Create(panel);

  HWND window = nullptr;
  ASSERT_EQ(site->GetWindow(&window), S_OK);
  EXPECT_EQ(window, panel) << "the control's windows go into the panel";

  IOleInPlaceFrame* inPlaceFrame = nullptr;
  // A non-null start lets the check below prove the site wrote null.
  IOleInPlaceUIWindow* document = reinterpret_cast<IOleInPlaceUIWindow*>(1);
  RECT position{};
  RECT clip{};
  OLEINPLACEFRAMEINFO info{};
  info.cb = sizeof info;
  ASSERT_EQ(site->GetWindowContext(&inPlaceFrame, &document, &position, &clip, &info), S_OK);
  ASSERT_NE(inPlaceFrame, nullptr);
  EXPECT_EQ(document, nullptr) << "the document window is the frame";
  // The position is the panel's client area from its own origin: 161 by 361, as created.
  EXPECT_TRUE(SameRect(position, RECT{0, 0, 161, 361}));
  EXPECT_TRUE(SameRect(clip, position));
  EXPECT_EQ(info.hwndFrame, frame.get());
  EXPECT_EQ(info.haccel, nullptr);
  EXPECT_EQ(info.cAccelEntries, 0u);

  HWND frameWindow = nullptr;
  EXPECT_EQ(inPlaceFrame->GetWindow(&frameWindow), S_OK);
  EXPECT_EQ(frameWindow, frame.get());
  RECT border{};
  // The frame grants no border space for toolbars.
  EXPECT_EQ(inPlaceFrame->GetBorder(&border), INPLACE_E_NOTOOLSPACE);
  // Every width starts at 9, so zeros at 0, 2 and 4 prove InsertMenus cleared the container's own
  // groups.
  OLEMENUGROUPWIDTHS widths{{9, 9, 9, 9, 9, 9}};
  EXPECT_EQ(inPlaceFrame->InsertMenus(nullptr, &widths), S_OK);
  EXPECT_EQ(widths.width[0] + widths.width[2] + widths.width[4], 0) << "no menus of our own";
  // Returning 0 shows that this pointer held the frame object's only reference.
  EXPECT_EQ(inPlaceFrame->Release(), 0u);
}

}  // namespace
}  // namespace muan::win32
