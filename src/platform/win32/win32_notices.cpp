#include "platform/win32/win32_notices.h"

#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// Room between the notice and the screen's working area.
constexpr int kMargin = 12;

TTTOOLINFOW FlashTool(HWND owner, wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner;
  tool.uId = 1;
  tool.lpszText = text;
  return tool;
}

}  // namespace

// The box belongs to the program's window the user is in (the settings window when a question
// comes from there), which it holds until answered; otherwise to the main window.
HWND Win32Notices::Owner() const {
  const HWND active = ::GetActiveWindow();
  return active != nullptr && ::IsWindowVisible(active) ? active : window_;
}

void Win32Notices::InfoBox(const Notice& notice) {
  ::MessageBoxW(Owner(), Widen(notice.text).c_str(), Widen(notice.title).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

bool Win32Notices::Ask(const Notice& question) {
  return ::MessageBoxW(Owner(), Widen(question.text).c_str(), Widen(question.title).c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Not owned by the window, which may be hidden: a topmost tooltip of its own that never takes the
// activation, at the corner of the primary screen's working area where the notification area is.
void Win32Notices::Flash(const std::string& text) {
  flashText_ = Widen(text);
  if (!flash_) {
    flash_.reset(::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr));
    if (!flash_) return;
    TTTOOLINFOW tool = FlashTool(window_, flashText_.data());
    ::SendMessageW(flash_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(flash_.get(), WM_SETFONT,
                   reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  }
  TTTOOLINFOW tool = FlashTool(window_, flashText_.data());
  ::SendMessageW(flash_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  const LRESULT size =
      ::SendMessageW(flash_.get(), TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.right - LOWORD(size) - kMargin;
  const int y = work.bottom - HIWORD(size) - kMargin;
  ::SendMessageW(flash_.get(), TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  ::SendMessageW(flash_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void Win32Notices::HideFlash() {
  if (!flash_) return;
  TTTOOLINFOW tool = FlashTool(window_, flashText_.data());
  ::SendMessageW(flash_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace muan::win32
