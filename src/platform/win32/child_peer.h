#pragma once

#include <string>

#include "controls/control.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

// The dpi the controls' windows are laid out at, and the font they show their text in.
struct Scale {
  UINT dpi;
  HFONT font;
};

// The window of one control: shows the control's changes and turns the window's notifications
// into the control's events. Each kind of control has its own peer; this part is common to all.
class ChildPeer : public ControlPeer {
 public:
  ~ChildPeer() override;
  ChildPeer(const ChildPeer&) = delete;
  ChildPeer& operator=(const ChildPeer&) = delete;

  HWND Window() const { return window_; }
  const Control& Subject() const { return control_; }

  void ShowEnabled(bool enabled) override;
  void ShowVisible(bool visible) override;
  void ShowText(const std::string& text) override;
  void ShowValue(int /*value*/) override {}

  // A notification from the window (WM_COMMAND code, WM_HSCROLL request), passed on by its
  // container.
  virtual void OnCommand(UINT /*code*/) {}
  virtual void OnScroll(UINT /*request*/) {}
  // The answer to WM_CTLCOLOR*: a brush, or nullptr for the system's default colours.
  virtual HBRUSH OnColour(HDC /*dc*/) { return nullptr; }
  // Puts the window at its place at another dpi and gives it the font for it.
  void Layout(const Scale& scale);

 protected:
  // `backdrop` is the surface of the control's container, on which it is drawn.
  ChildPeer(Control& control, const Backdrop& backdrop);
  // Creates the control's window in `parent` at its place at `scale`: its class and styles,
  // identified by the control's identifier, enabled and visible as the control is; then gives it
  // the font, and only then its text, which a text box measures at once in the font it has.
  void CreateWindowFor(HWND parent, const Scale& scale, const wchar_t* windowClass,
                       const std::wstring& text, DWORD style, DWORD exStyle = 0,
                       void* createParameter = nullptr);
  // What a kind of control does once its window has its place and font: fit itself to its text
  // or picture, size its drop-down list.
  virtual void Fit(UINT /*dpi*/) {}
  // Sets the window's text as the program, not the user.
  void SetTextQuietly(const std::wstring& text);
  // Whether the window's current notification comes from the program's own change.
  bool Applying() const { return applying_; }
  std::wstring WindowText() const;

  Control& control_;
  const Backdrop& backdrop_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;

 private:
  bool applying_ = false;
};

}  // namespace muan::win32
