/*
 * Answers a scenario's questions about the program's windows, printing key=value lines.
 * DescribeControl and DescribeImage report through an emit callback, so ShowControl prints plain
 * key=value lines while ShowControls adds each control's name as a prefix and walks every name in
 * the control table. Questions to another process's controls go through Ask, whose five-second
 * limit keeps a hung program from hanging the driver. Drawn images are compared by a digest of
 * their on-screen pixels, bitmaps by handle, windows by style flags and rectangles.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>
#include <vector>

#include "commands.h"
#include "driver_error.h"
#include "platform/win32/dib_description.h"
#include "target.h"
#include "text.h"
#include "view/control_table.h"

namespace muan_driver {

namespace {

std::wstring Number(long long value) { return std::to_wstring(value); }

std::wstring Flag(bool value) { return value ? L"1" : L"0"; }

// The loop runs at least once, so 0 gives "0x0"; digits are prepended lowest first, so 255 gives
// "0xff".
std::wstring Hex(unsigned long long value) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), L"0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  return L"0x" + digits;
}

// Screen coordinates as left,top,right,bottom.
std::wstring RectText(const RECT& rect) {
  return Number(rect.left) + L"," + Number(rect.top) + L"," + Number(rect.right) + L"," +
         Number(rect.bottom);
}

// The result stays 0 when the send fails or times out, so an unanswered question reads as 0 rather
// than an error.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result);
  return static_cast<LRESULT>(result);
}

// Only these button types carry a check state; a push button reports no "checked" key.
bool IsCheckable(HWND button) {
  switch (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

// Items in list order joined by "|"; an empty list gives an empty string.
std::wstring ComboItems(HWND combo) {
  const LRESULT count = Ask(combo, CB_GETCOUNT);
  std::wstring items;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = Ask(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i));
    // One extra unit for the terminator; a negative length (CB_ERR) counts as 0.
    std::wstring item(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    // The system carries this message's text across processes, like WM_GETTEXT.
    const LRESULT copied =
        Ask(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    // Cut to the units copied, dropping the terminator; a failed copy gives an empty item.
    item.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    if (i > 0) items += L"|";
    items += Escape(item);
  }
  return items;
}

// Calls emit(key, value) for every property of the control that a scenario may check.
template <typename Emit>
void DescribeControl(HWND control, Emit emit) {
  // Common keys come first in a fixed order, then the keys of the control's class.
  const std::wstring className = ClassOf(control);
  emit(L"class", className);
  emit(L"text", Escape(WindowText(control)));
  emit(L"enabled", Flag(IsWindowEnabled(control)));
  emit(L"visible", Flag(IsWindowVisible(control)));
  // Its own flag, true for a control on a hidden page or in a hidden window.
  emit(L"shown", Flag((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0));
  RECT rect{};
  GetWindowRect(control, &rect);
  emit(L"rect", RectText(rect));
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (lstrcmpiW(className.c_str(), L"Button") == 0 && IsCheckable(control)) {
    // BM_GETCHECK gives 0 unchecked, 1 checked, 2 indeterminate.
    emit(L"checked", Number(Ask(control, BM_GETCHECK)));
  } else if (lstrcmpiW(className.c_str(), TRACKBAR_CLASSW) == 0) {
    emit(L"position", Number(Ask(control, TBM_GETPOS)));
    emit(L"min", Number(Ask(control, TBM_GETRANGEMIN)));
    emit(L"max", Number(Ask(control, TBM_GETRANGEMAX)));
  } else if (lstrcmpiW(className.c_str(), L"ComboBox") == 0) {
    emit(L"items", ComboItems(control));
  } else if (lstrcmpiW(className.c_str(), L"Edit") == 0) {
    emit(L"readonly", Flag((style & ES_READONLY) != 0));
    // The edit control's current text limit in characters.
    emit(L"maxlength", Number(Ask(control, EM_GETLIMITTEXT)));
  } else if (lstrcmpiW(className.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) {
    // The bitmap shown, by handle: equal handles, the same picture.
    emit(L"image", Hex(static_cast<UINT_PTR>(Ask(control, STM_GETIMAGE, IMAGE_BITMAP))));
  }
}

// A digest of the pixels on the screen at `rect` (FNV-1a over their colours): equal digests, the
// same picture. What the user sees there, read until two looks a moment apart agree, so that a
// picture being drawn is not caught half way.
std::wstring ScreenDigest(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // An empty rectangle is answered without touching the screen.
  if (width <= 0 || height <= 0) return L"0x0";
  BITMAPINFO info = muan::win32::TopDownDib(width, height, 32);
  // One DWORD per pixel, matching the 32 bits per pixel of info.
  std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  const auto look = [&] {
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // The bitmap is deselected before GetDIBits, which needs it not selected into a device
    // context.
    SelectObject(memory, old);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The 64-bit FNV-1a starting value; each byte is XORed in, then multiplied by the FNV prime.
    unsigned long long digest = 14695981039346656037ull;
    for (DWORD pixel : pixels) {
      // Only the three colour bytes of each pixel are hashed; the top byte is skipped.
      for (int shift = 0; shift < 24; shift += 8) {
        digest = (digest ^ ((pixel >> shift) & 0xFF)) * 1099511628211ull;
      }
    }
    return digest;
  };
  // Up to 21 looks 25 ms apart; the first digest seen twice in a row wins, or the last one if the
  // picture never settles.
  unsigned long long before = look();
  for (int attempt = 0; attempt < 20; ++attempt) {
    Sleep(25);
    const unsigned long long now = look();
    if (now == before) break;
    before = now;
  }
  return Hex(before);
}

// An image: the window it is drawn on gives its enabled and visible states.
template <typename Emit>
void DescribeImage(const DrawnImage& image, Emit emit) {
  const std::string on = ControlNameOf(image.on);
  // An empty name means the image is drawn on the window itself, reported as Form1.
  emit(L"drawn-on", on.empty() ? std::wstring(L"Form1") : FromUtf8(on));
  emit(L"enabled", Flag(IsWindowEnabled(image.on)));
  emit(L"visible", Flag(IsWindowVisible(image.on)));
  // An image has no style flag of its own, so it always counts as shown.
  emit(L"shown", L"1");
  const RECT rect = image.Screen();
  emit(L"rect", RectText(rect));
  // Only a visible window's pixels show the image.
  emit(L"image", IsWindowVisible(image.on) ? ScreenDigest(rect) : std::wstring(L"none"));
}

}  // namespace

void WaitWindow(const Args& args) {
  // Ten seconds unless a number is given.
  const Deadline deadline(args.empty() ? 10.0 : ParseSeconds(args[0]));
  for (;;) {
    HWND window = FindProgramWindow(args.window);
    if (window != nullptr && IsWindowVisible(window)) {
      wchar_t handle[32];
      // The handle in hexadecimal, cut to an unsigned long.
      wsprintfW(handle, L"0x%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
      PrintLine(handle);
      return;
    }
    // The message tells apart, as of the last look, a window never found and one found but hidden.
    if (deadline.Passed()) {
      throw DriverError(kExitFailed, window == nullptr ? "no such window of the program"
                                                       : "the window exists but is not visible");
    }
    Sleep(20);
  }
}

void ShowWindowState(const Args& args) {
  HWND window = RequireWindow(args);
  // Captions longer than 255 characters are cut.
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  PrintLine(L"caption=" + Escape(caption));
  PrintLine(L"visible=" + Flag(IsWindowVisible(window)));
  PrintLine(L"minimised=" + Flag(IsIconic(window)));
  PrintLine(L"topmost=" + Flag((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0));
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  PrintLine(L"toolwindow=" + Flag((exStyle & WS_EX_TOOLWINDOW) != 0));
  // What the frame offers: a close box, the other two boxes, a border to resize it by.
  PrintLine(L"closebox=" + Flag((style & WS_SYSMENU) != 0));
  PrintLine(L"minimisebox=" + Flag((style & WS_MINIMIZEBOX) != 0));
  PrintLine(L"maximisebox=" + Flag((style & WS_MAXIMIZEBOX) != 0));
  PrintLine(L"resizable=" + Flag((style & WS_THICKFRAME) != 0));
  PrintLine(L"owned=" + Flag(GetWindow(window, GW_OWNER) != nullptr));
  RECT rect{};
  GetWindowRect(window, &rect);
  PrintLine(L"rect=" + RectText(rect));
  RECT client{};
  GetClientRect(window, &client);
  PrintLine(L"client=" + Number(client.right - client.left) + L"x" +
            Number(client.bottom - client.top));
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  PrintLine(L"client-origin=" + Number(origin.x) + L"," + Number(origin.y));
  // Decimal here, while wait-window prints the handle in hexadecimal.
  PrintLine(L"hwnd=" + Number(static_cast<long long>(reinterpret_cast<UINT_PTR>(window))));
  PrintLine(L"pid=" + Number(ProcessOf(window)));
}

void ShowControl(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  const auto print = [](const std::wstring& key, const std::wstring& value) {
    PrintLine(key + L"=" + value);
  };
  if (IsImage(name)) {
    DescribeImage(FindImage(window, name), print);
  } else {
    DescribeControl(FindControl(window, name), print);
  }
}

void ShowControls(const Args& args) {
  HWND window = RequireWindow(args);
  // The names the control table lists for the chosen window, in its order.
  for (std::string_view name : ControlNames(args.window)) {
    const std::wstring prefix = FromUtf8(name) + L".";
    const auto print = [&prefix](const std::wstring& key, const std::wstring& value) {
      PrintLine(prefix + key + L"=" + value);
    };
    try {
      if (IsImage(name)) {
        DescribeImage(FindImage(window, name), print);
      } else {
        DescribeControl(FindControl(window, name), print);
      }
    } catch (const DriverError& error) {
      // Only kExitFailed means "not there"; any other code ends the listing with that error.
      if (error.Code() != kExitFailed) throw;
      // No window yet: the controls of a page that has never been shown.
      PrintLine(prefix + L"missing=1");
    }
  }
}

namespace {

// Collects every handle enumerated; returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// How many parents lie between `window` and `ancestor` (1 for a direct child).
int DepthBelow(HWND window, HWND ancestor) {
  int depth = 0;
  // A grandchild of the ancestor gives 2: itself, then its parent.
  for (HWND parent = window; parent != nullptr && parent != ancestor; parent = GetParent(parent)) {
    ++depth;
  }
  return depth;
}

}  // namespace

void ShowChildren(const Args& args) {
  HWND window = RequireWindow(args);
  HWND control = FindControl(window, ToUtf8(args.at(0)));
  // Every descendant, parents before their children.
  std::vector<HWND> windows;
  // EnumChildWindows visits all descendants, not just direct children.
  EnumChildWindows(control, &CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND child : windows) {
    RECT rect{};
    GetWindowRect(child, &rect);
    PrintLine(L"depth=" + Number(DepthBelow(child, control)) + L" visible=" +
              Flag(IsWindowVisible(child)) + L" rect=" + RectText(rect) + L" class=" +
              Escape(ClassOf(child)));
  }
}

// Milliseconds since the system started, 64-bit so it does not wrap.
void ShowTickCount(const Args&) { PrintLine(Number(static_cast<long long>(GetTickCount64()))); }

// Always the main window's process, whatever --window names.
void ShowProcess(const Args&) { PrintLine(Number(ProcessOf(RequireMainWindow()))); }

}  // namespace muan_driver
