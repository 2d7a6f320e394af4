#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "commands.h"
#include "driver_error.h"
#include "handles.h"
#include "remote_memory.h"
#include "services/clock.h"
#include "target.h"
#include "text.h"
#include "tray/tray_icon.h"
#include "view/control_table.h"

namespace muan_driver {

namespace {

LPARAM PointParam(POINT point) { return MAKELPARAM(point.x, point.y); }

POINT ClientCentre(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return POINT{(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2};
}

// Gives the control the keyboard focus as a click into it would. Focus belongs to the program's
// thread, so we join its input state for the moment; where that fails, typing still works.
class FocusGrant {
 public:
  explicit FocusGrant(HWND control)
      : self_(GetCurrentThreadId()), target_(GetWindowThreadProcessId(control, nullptr)) {
    attached_ = AttachThreadInput(self_, target_, TRUE) != FALSE;
    if (attached_) SetFocus(control);
  }
  ~FocusGrant() {
    if (attached_) AttachThreadInput(self_, target_, FALSE);
  }
  FocusGrant(const FocusGrant&) = delete;
  FocusGrant& operator=(const FocusGrant&) = delete;

 private:
  DWORD self_;
  DWORD target_;
  bool attached_ = false;
};

RECT ThumbRect(HWND trackbar) {
  RemoteMemory memory(ProcessOf(trackbar), sizeof(RECT));
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(trackbar, TBM_GETTHUMBRECT, 0, memory.Address(), SMTO_NORMAL, 5000, &ignored);
  RECT rect{};
  memory.Read(&rect, sizeof rect);
  if (rect.right <= rect.left || rect.bottom <= rect.top) {
    throw DriverError(kExitFailed, "the slider reports no thumb");
  }
  return rect;
}

struct WindowMessage {
  UINT number = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The system's messages a scenario names; any other name is a registered message.
struct NamedMessage {
  const wchar_t* name;
  UINT number;
};
constexpr NamedMessage kSystemMessages[] = {
    {L"WM_NULL", WM_NULL},
    {L"WM_CLOSE", WM_CLOSE},
    {L"WM_QUERYENDSESSION", WM_QUERYENDSESSION},
    {L"WM_ENDSESSION", WM_ENDSESSION},
};

// MESSAGE is a number (decimal or 0x hexadecimal), one of the system's messages above, or the
// name of a registered message (TaskbarCreated); WPARAM and LPARAM are numbers, 0 when left out.
WindowMessage ParseMessage(const Args& args) {
  WindowMessage message;
  const std::wstring& name = args.at(0);
  const auto* known = std::find_if(std::begin(kSystemMessages), std::end(kSystemMessages),
                                   [&name](const NamedMessage& m) { return name == m.name; });
  if (!name.empty() && (iswdigit(name[0]) != 0)) {
    message.number = static_cast<UINT>(ParseNumber(name, "the message"));
  } else if (known != std::end(kSystemMessages)) {
    message.number = known->number;
  } else if (name.rfind(L"WM_", 0) == 0) {
    throw DriverError(kExitUsage, "unknown system message " + ToUtf8(name));
  } else {
    message.number = RegisterWindowMessageW(name.c_str());
    if (message.number == 0) throw DriverError(kExitUsage, "no such message: " + ToUtf8(name));
  }
  if (args.size() > 1) message.wParam = static_cast<WPARAM>(ParseNumber(args[1], "wParam"));
  if (args.size() > 2) message.lParam = static_cast<LPARAM>(ParseNumber(args[2], "lParam"));
  return message;
}

POINT Centre(const RECT& rect) {
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool IsClass(HWND window, const wchar_t* name) {
  return lstrcmpiW(ClassOf(window).c_str(), name) == 0;
}

// The centre of an image in the client area of the window it is drawn on.
POINT CentreOf(const DrawnImage& image) { return Centre(image.client); }

}  // namespace

void Click(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  if (IsImage(name)) {
    // As the pointer would: pressed and released at its middle, on the window that draws it.
    const DrawnImage image = FindImage(window, name);
    RequireUsable(image.on, name);
    PostMessageW(image.on, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(CentreOf(image)));
    PostMessageW(image.on, WM_LBUTTONUP, 0, PointParam(CentreOf(image)));
    Settle(window);
    return;
  }
  HWND control = FindControl(window, name);
  RequireUsable(control, name);
  if (IsClass(control, L"Button")) {
    // Posted, not sent: the click may open a modal message box.
    PostMessageW(control, BM_CLICK, 0, 0);
  } else {
    const POINT centre = ClientCentre(control);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(centre));
    PostMessageW(control, WM_LBUTTONUP, 0, PointParam(centre));
  }
  Settle(window);
}

void Hover(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  if (IsImage(name)) {
    const DrawnImage image = FindImage(window, name);
    if (!IsWindowVisible(image.on)) {
      throw DriverError(kExitRefused, name + " is not visible: the pointer cannot be over it");
    }
    PostMessageW(image.on, WM_MOUSEMOVE, 0, PointParam(CentreOf(image)));
    Settle(window);
    return;
  }
  HWND control = FindControl(window, name);
  if (!IsWindowVisible(control)) {
    throw DriverError(kExitRefused, name + " is not visible: the pointer cannot be over it");
  }
  PostMessageW(control, WM_MOUSEMOVE, 0, PointParam(ClientCentre(control)));
  Settle(window);
}

void Type(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  const std::wstring typed = UnescapeTyped(args.at(1));
  HWND control = FindControl(window, name);
  RequireUsable(control, name);
  HWND edit = control;
  if (IsClass(control, L"ComboBox")) {
    edit = FindWindowExW(control, nullptr, L"Edit", nullptr);
    if (edit == nullptr) throw DriverError(kExitFailed, name + " has no edit box to type into");
  } else if (!IsClass(control, L"Edit")) {
    throw DriverError(kExitUsage, name + " is not a text box or combo box");
  }
  {
    FocusGrant focus(edit);
    // What was there is selected, so typing replaces it.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(edit, EM_SETSEL, 0, -1, SMTO_NORMAL, 5000, &ignored);
  }
  if (typed.empty()) {
    PostMessageW(edit, WM_CHAR, VK_BACK, 1);
  }
  for (wchar_t unit : typed) {
    PostMessageW(edit, WM_CHAR, static_cast<WPARAM>(unit), 1);
  }
  Settle(window);
}

// WM_SETTEXT straight to the control's window, as another program can: the program does not
// hear of it, so what the window shows afterwards is what the program last wrote there.
void Overwrite(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  HWND control = FindControl(window, name);
  DWORD_PTR ignored = 0;
  const std::wstring text = args.at(1);
  if (!SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                           SMTO_NORMAL, 5000, &ignored)) {
    throw DriverError(kExitFailed, "the text of " + name + " could not be set");
  }
  Settle(window);
}

void SetSlider(const Args& args) {
  HWND window = RequireWindow(args);
  const std::string name = ToUtf8(args.at(0));
  const int value = ParseInt(args.at(1), "the slider value");
  HWND slider = FindControl(window, name);
  if (!IsClass(slider, TRACKBAR_CLASSW)) throw DriverError(kExitUsage, name + " is not a slider");
  RequireUsable(slider, name);
  // A drag, as a user makes it: press on the thumb, move it, release it. Pressing starts the
  // control's drag mode; the release makes the control itself report TB_THUMBPOSITION and
  // TB_ENDTRACK to its parent with the new position.
  PostMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(Centre(ThumbRect(slider))));
  Settle(window);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(slider, TBM_SETPOS, TRUE, value, SMTO_NORMAL, 5000, &ignored);
  DWORD_PTR position = 0;
  SendMessageTimeoutW(slider, TBM_GETPOS, 0, 0, SMTO_NORMAL, 5000, &position);
  // While dragging, the control reports each position it passes.
  SendMessageTimeoutW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position),
                      reinterpret_cast<LPARAM>(slider), SMTO_NORMAL, 5000, &ignored);
  PostMessageW(slider, WM_LBUTTONUP, 0, PointParam(Centre(ThumbRect(slider))));
  Settle(window);
}

void Tick(const Args& args) {
  HWND main = RequireMainWindow();
  const int count = args.empty() ? 1 : ParseInt(args[0], "the number of ticks");
  for (int i = 0; i < count; ++i) {
    PostMessageW(main, WM_TIMER, static_cast<WPARAM>(muan::TimerId::Minute), 0);
    Settle(main);
  }
}

void MouseMove(const Args& args) {
  HWND window = RequireWindow(args);
  const int x = ParseInt(args.at(0), "x");
  const int y = args.size() > 1 ? ParseInt(args[1], "y") : 0;
  PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  Settle(window);
}

void TrayEvent(const Args& args) {
  HWND main = RequireMainWindow();
  const int message = ParseInt(args.at(0), "the mouse message");
  // As the shell reports it: the icon's identifier (0) and the mouse message's number.
  PostMessageW(main, muan::kTrayMessage, 0, static_cast<LPARAM>(message));
  Settle(main);
}

void PostCommand(const Args& args) {
  HWND window = RequireWindow(args);
  const WindowMessage message = ParseMessage(args);
  PostMessageW(window, message.number, message.wParam, message.lParam);
  Settle(window);
}

void SendCommand(const Args& args) {
  HWND window = RequireWindow(args);
  const WindowMessage message = ParseMessage(args);
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(window, message.number, message.wParam, message.lParam, SMTO_NORMAL,
                          20000, &result) == 0) {
    throw DriverError(kExitFailed, "the program did not answer the message");
  }
  PrintLine(std::to_wstring(static_cast<long long>(static_cast<LONG_PTR>(result))));
}

void Close(const Args& args) {
  HWND window = RequireWindow(args);
  PostMessageW(window, WM_CLOSE, 0, 0);
  Settle(window);
}

void Terminate(const Args& args) {
  HWND window = FindProgramWindow(args.window);
  if (window == nullptr) return;
  UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(window)));
  if (!process) throw DriverError(kExitFailed, "cannot open the program's process");
  TerminateProcess(process.get(), 1);
  const DWORD waited = WaitForSingleObject(process.get(), 5000);
  if (waited != WAIT_OBJECT_0) throw DriverError(kExitFailed, "the program did not end");
}

}  // namespace muan_driver
