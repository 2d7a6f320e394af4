#pragma once

#include <optional>

#include "controls/form_view.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_windows.h"
#include "platform/win32/drawn_images.h"
#include "platform/win32/handles.h"
#include "platform/win32/keyboard.h"

namespace muan::win32 {

// A top-level window that shows a FormView: a client area fixed in twips, painted in the view's
// background, a window for each control, the images the window draws, the font and places for
// the window's dpi, and the view's keys. The program's windows are made of it; each adds the
// messages that are its own.
class FormHost {
 public:
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  // Nothing while the window is not made.
  HWND Window() const { return window_; }
  // The window's own keys (Tab, access keys), taken from the message loop before the dialog
  // manager sees them; true when the message was used.
  bool TranslateKeys(const MSG& message);

 protected:
  FormHost(FormView& view, HINSTANCE instance, DWORD style, DWORD exStyle);
  // The window must be gone by now (DestroyForm): its messages need the whole object.
  virtual ~FormHost() = default;

  // A class whose windows are hosts' windows: their messages go to OnMessage.
  static WNDCLASSEXW WindowClass(HINSTANCE instance, const wchar_t* name);
  // Creates the window, hidden, with its outer top left at `left`, `top` (CW_USEDEFAULT: where
  // the system puts it) and its size for the system's dpi; false when it could not be made.
  bool CreateForm(const wchar_t* className, int left, int top);
  // The controls' windows, made once at their places and in the font for the window's dpi (the
  // dpi of the monitor it was created on, which the window takes its size for first).
  void MakeControls();
  // Destroys the window with its controls' windows and lets go of their peers: the controls keep
  // their state alone until the window is made again.
  void DestroyForm();

  // Every message of the window, after its handler has gone through FormMessage.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // What every host's window answers alike (painting, the controls' notifications and colours,
  // the dpi, the activation and the focus, the system's colours); nothing for another message.
  std::optional<LRESULT> FormMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The font for a new dpi, given to the windows of the host's own besides the controls' before
  // the old font goes.
  virtual void TakeFont(HFONT /*font*/) {}

  // The caption's small icon and the large one (Alt+Tab, the taskbar) at the sizes the system
  // shows at `dpi`.
  void ShowIcons(UINT dpi);
  bool ShowsIcons() const { return static_cast<bool>(largeIcon_); }
  // Puts the window in the middle of the monitor's working area.
  void CentreOn(HMONITOR monitor);

  FormView& formView_;
  HINSTANCE instance_;
  BitmapCache bitmaps_;
  UniqueFont font_;
  std::optional<DrawnImages> images_;
  std::optional<ChildWindows> children_;
  std::optional<Keyboard> keyboard_;
  HWND window_ = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The answer to kImagePlaceMessage.
  LRESULT ImagePlace(int id, LPARAM part) const;
  // The window's outer size for its client area at `dpi`.
  SIZE OuterSize(UINT dpi) const;
  // Sizes the window for its client area at `dpi`, at the suggested place if there is one.
  void SizeFor(UINT dpi, const RECT* suggested);
  static UniqueFont FontFor(UINT dpi);
  // The window meets another dpi: it takes its size for it and lays out the controls with the
  // font, the pictures and the icons for it.
  void ApplyDpi(UINT dpi, const RECT* suggested);

  DWORD style_;
  DWORD exStyle_;
  // Made with the window.
  std::optional<Backdrop> surface_;
  UniqueIcon largeIcon_;
  UniqueIcon smallIcon_;
};

}  // namespace muan::win32
