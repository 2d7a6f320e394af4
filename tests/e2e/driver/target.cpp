/*
 * Locates the program's windows, controls and drawn images from outside its process, and reads
 * their state. Top-level windows are found by matching captions during an enumeration. Controls
 * are found by their dialog identifier, checked against two name tables. Images are located by
 * asking the main window with a private message. The Require functions turn a missing or unusable
 * target into a DriverError. Settle lets pending input be handled before state is read. Deadline
 * gives polling loops an end point on the millisecond tick count.
 */
#include "target.h"

#include <utility>
#include <vector>

#include "driver_error.h"
#include "platform/win32/window_messages.h"
#include "text.h"
#include "view/control_table.h"

namespace muan_driver {

// Truncates to whole milliseconds, so 0.05 seconds puts end_ 50 ms past now. With zero seconds
// Passed is true at once, so a loop that checks first makes no retry.
Deadline::Deadline(double seconds)
    : end_(GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0)) {}

bool Deadline::Passed() const { return GetTickCount64() >= end_; }

namespace {

// Carries the wanted caption into the enumeration callback and collects every top-level window
// whose caption matches, in enumeration order.
struct CaptionSearch {
  const wchar_t* caption;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectCaptioned(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<CaptionSearch*>(param);
  // The caption as the system keeps it: no message is sent, so a busy window cannot hold us.
  wchar_t caption[64] = {};
  // Captions longer than 63 characters come back truncated and so cannot equal a longer wanted
  // caption.
  GetWindowTextW(window, caption, 64);
  if (std::wstring_view(caption) == search->caption) search->found.push_back(window);
  return TRUE;
}

const wchar_t* CaptionOf(ProgramWindow which) {
  return which == ProgramWindow::Settings ? kSettingsCaption : kMainCaption;
}

}  // namespace

HWND FindProgramWindow(ProgramWindow which) {
  // FindWindow finds the window before it is shown, and a second copy would be ambiguous:
  // prefer a visible one.
  CaptionSearch search{CaptionOf(which), {}};
  EnumWindows(CollectCaptioned, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.found) {
    if (IsWindowVisible(window)) return window;
  }
  // With no visible match this falls back to the first hidden one, so a window that exists but is
  // not yet shown is still found.
  return search.found.empty() ? nullptr : search.found.front();
}

HWND RequireWindow(const Args& args) {
  HWND window = FindProgramWindow(args.window);
  if (window == nullptr) {
    throw DriverError(kExitNoWindow,
                      "no window captioned \"" + ToUtf8(CaptionOf(args.window)) + "\"");
  }
  return window;
}

HWND RequireMainWindow() { return RequireWindow(Args{}); }

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::span<const std::string_view> ControlNames(ProgramWindow which) {
  if (which == ProgramWindow::Settings) return muan::kMoreSettingsControlNames;
  return muan::kControlNames;
}

std::string ControlNameOf(HWND child) {
  const int id = GetDlgCtrlID(child);
  for (const auto& [names, first] :
       {std::pair{ControlNames(ProgramWindow::Main), muan::kFirstControlId},
        std::pair{ControlNames(ProgramWindow::Settings), muan::kFirstMoreSettingsId}}) {
    // Tries the main table first, then the settings table. If kFirstControlId were 3, identifier 5
    // would give index 2 in kControlNames. An identifier outside both ranges yields an empty name.
    const int index = id - first;
    if (index >= 0 && index < static_cast<int>(names.size())) {
      return std::string(names[static_cast<size_t>(index)]);
    }
  }
  return {};
}

// Controls sit on the window or in a frame (Frame1 …, WarmFrame …); a control's own children (a
// combo box's edit) carry identifiers of their own that may collide with ours.
bool IsControlWindow(HWND child, HWND window) {
  if (ControlNameOf(child).empty()) return false;
  HWND parent = GetParent(child);
  // A parent counts as a frame only when its own control name contains Frame. A combo box's edit,
  // whose parent is the combo box, is therefore rejected even when its identifier collides with a
  // control's.
  return parent == window || ControlNameOf(parent).find("Frame") != std::string::npos;
}

namespace {

struct ControlSearch {
  HWND window;
  int id;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ControlSearch*>(param);
  // Skips children with another identifier and those that are only parts of a control. Returning
  // FALSE stops EnumChildWindows, which visits descendants at any depth, at the first real match.
  if (GetDlgCtrlID(child) != search->id || !IsControlWindow(child, search->window)) return TRUE;
  search->found = child;
  return FALSE;
}

}  // namespace

HWND FindControl(HWND window, std::string_view name) {
  const int id = muan::ControlId(name);
  // A zero identifier is taken to mean the name is not in the control tables.
  if (id == 0) throw DriverError(kExitUsage, "unknown control name " + std::string(name));
  if (IsImage(name)) {
    throw DriverError(kExitUsage, std::string(name) + " is an image: it has no window of its own");
  }
  ControlSearch search{window, id, nullptr};
  EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) {
    throw DriverError(kExitFailed, "the window has no child for " + std::string(name) + " (id " +
                                       std::to_string(id) + ")");
  }
  return search.found;
}

bool IsImage(std::string_view name) { return name.rfind("Image", 0) == 0; }

RECT DrawnImage::Screen() const {
  RECT rect = client;
  // A RECT is laid out as two POINTs, so one call maps both corners from the window's client
  // coordinates to screen coordinates.
  MapWindowPoints(on, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

DrawnImage FindImage(HWND main, std::string_view name) {
  const int id = muan::ControlId(name);
  if (id == 0 || !IsImage(name)) {
    throw DriverError(kExitUsage, "unknown image name " + std::string(name));
  }
  // Each query waits at most 5 seconds. As used below, part 2 asks for the window drawn on, part 0
  // for the top-left corner and part 1 for the bottom-right corner.
  const auto ask = [main, id](LPARAM part) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(main, muan::win32::kImagePlaceMessage, static_cast<WPARAM>(id), part,
                             SMTO_NORMAL, 5000, &answer)) {
      throw DriverError(kExitFailed, "the program did not answer where it draws an image");
    }
    return answer;
  };
  DrawnImage image{};
  // The window is asked first, so the corners are only asked for once the image is known to be
  // drawn somewhere.
  image.on = reinterpret_cast<HWND>(ask(2));
  if (image.on == nullptr) {
    throw DriverError(kExitFailed, "the program draws no " + std::string(name) +
                                       " (its page has never been shown)");
  }
  const DWORD_PTR topLeft = ask(0);
  const DWORD_PTR bottomRight = ask(1);
  // Each corner comes packed as two 16-bit words. Casting to short keeps negative coordinates, so
  // a low word of 0xFFF6 becomes -10 rather than 65526.
  image.client =
      RECT{static_cast<short>(LOWORD(topLeft)), static_cast<short>(HIWORD(topLeft)),
           static_cast<short>(LOWORD(bottomRight)), static_cast<short>(HIWORD(bottomRight))};
  return image;
}

void RequireUsable(HWND control, std::string_view name) {
  if (!IsWindowVisible(control)) {
    throw DriverError(kExitRefused, std::string(name) + " is not visible: a user cannot reach it");
  }
  if (!IsWindowEnabled(control)) {
    throw DriverError(kExitRefused, std::string(name) + " is disabled: a user cannot use it");
  }
}

void Settle(HWND main) {
  constexpr UINT kTimeoutMs = 3000;
  DWORD_PTR ignored = 0;
  // A sent WM_NULL returns only once the window's thread reaches it. Results and timeouts are
  // ignored, so a hung program delays this by about 6 seconds at most.
  for (int round = 0; round < 2; ++round) {
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &ignored);
    Sleep(15);
  }
}

std::wstring WindowText(HWND window) {
  constexpr UINT kTimeoutMs = 5000;
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kTimeoutMs, &length)) {
    // A timed-out or hung window reads as empty text rather than raising an error.
    return {};
  }
  // The extra unit holds the terminator that WM_GETTEXT writes. The copied count excludes it, so
  // the resize trims to the real text even when the reported length was larger.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_NORMAL, kTimeoutMs, &copied)) {
    return {};
  }
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  // GetClassNameW returns 0 on failure, which produces an empty string.
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

namespace {

struct ProcessWindowSearch {
  DWORD process;
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ProcessWindowSearch*>(param);
  // The process and visibility checks run before the class name is fetched. TRUE moves on to the
  // next top-level window; FALSE stops at the first match.
  if (ProcessOf(window) != search->process || !IsWindowVisible(window)) return TRUE;
  if (ClassOf(window) != search->className) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindProcessWindow(DWORD process, const wchar_t* className) {
  ProcessWindowSearch search{process, className, nullptr};
  EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace muan_driver
