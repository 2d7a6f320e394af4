/*
 * Hosts a FormView in a top-level window. Procedure ties each window to its FormHost through
 * GWLP_USERDATA from WM_NCCREATE until WM_NCDESTROY. It sends every other message, under Guarded,
 * to OnMessage, which a derived host may override and which by default tries FormMessage and then
 * DefWindowProcW. The calls go CreateForm, then MakeControls, and at the end DestroyForm.
 * MakeControls needs surface_ from CreateForm and the window_ stored during creation. A dpi change
 * runs through OuterSize, which turns the twips client size into pixels, and ApplyDpi, which
 * resizes and lays out everything again.
 */
#include "platform/win32/form_host.h"

#include <utility>

#include "platform/win32/dpi.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_messages.h"

namespace muan::win32 {

namespace {

// WM_GETDPISCALEDSIZE, sent by Windows 10 (1703 and later), which the headers' target predates.
constexpr UINT kGetDpiScaledSize = 0x02E4;

// Common controls repaint themselves in new system colours only when told.
BOOL CALLBACK TellColourChange(HWND child, LPARAM /*unused*/) {
  ::SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  // TRUE keeps the enumeration going, so every child is told.
  return TRUE;
}

}  // namespace

FormHost::FormHost(FormView& view, HINSTANCE instance, DWORD style, DWORD exStyle)
    : formView_(view), instance_(instance), bitmaps_(instance), style_(style), exStyle_(exStyle) {}

WNDCLASSEXW FormHost::WindowClass(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Every window of the class starts in Procedure, which finds its host.
  windowClass.lpfnWndProc = &FormHost::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  return windowClass;
}

bool FormHost::CreateForm(const wchar_t* className, int left, int top) {
  // Made only on the first call, so a form that is made again keeps its backdrop.
  if (!surface_) surface_.emplace(Backdrop::Solid(formView_.Form().Background()));
  // Sized for the system dpi; MakeControls resizes it if the monitor's dpi is another.
  const SIZE outer = OuterSize(SystemDpi());
  ::CreateWindowExW(exStyle_, className, Widen(formView_.Form().Caption()).c_str(), style_, left,
                    top, outer.cx, outer.cy, nullptr, nullptr, instance_, this);
  // window_ is set during CreateWindowExW by WM_NCCREATE. A creation that fails after that is
  // cleared again by WM_NCDESTROY, so null means no window.
  return window_ != nullptr;
}

void FormHost::MakeControls() {
  const UINT dpi = WindowDpi(window_);
  // With no suggested place, SizeFor keeps the position and changes only the size.
  if (dpi != SystemDpi()) SizeFor(dpi, nullptr);
  font_ = FontFor(dpi);
  // The order matters: children_ takes images_ and the font, and keyboard_ takes children_.
  images_.emplace(window_, bitmaps_);
  children_.emplace(formView_, window_, *surface_, *images_, bitmaps_, Scale{dpi, font_.get()});
  keyboard_.emplace(formView_, window_, *children_);
}

// The peers go after their windows, as the windows' last notifications may still reach them.
void FormHost::DestroyForm() {
  // DestroyWindow ends with WM_NCDESTROY, which nulls window_ before the peers are let go.
  if (window_ != nullptr) ::DestroyWindow(window_);
  keyboard_.reset();
  children_.reset();
  images_.reset();
}

bool FormHost::TranslateKeys(const MSG& message) {
  return window_ != nullptr && keyboard_ && keyboard_->Translate(message);
}

LRESULT CALLBACK FormHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries lpCreateParams, the `this` given to
  // CreateWindowExW. Messages before it find no host and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    static_cast<FormHost*>(create->lpCreateParams)->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<FormHost*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  // Guarded ends the program on a failure instead of letting it unwind through the system's
  // frames.
  return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT FormHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> answer = FormMessage(message, wParam, lParam)) return *answer;
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

std::optional<LRESULT> FormHost::FormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // For WM_COMMAND, WM_HSCROLL and the colour messages, lParam is the child's window; for other
  // messages `peer` is unused.
  ChildPeer* const peer = children_ ? children_->Find(reinterpret_cast<HWND>(lParam)) : nullptr;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window_, &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, surface_->Brush());
      // Nonzero tells the system the background is erased.
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window_, &paint);
      if (images_) images_->Paint(dc);
      ::EndPaint(window_, &paint);
      return 0;
    }
    case WM_COMMAND:
      // A notification from no known peer falls through to DefWindowProcW.
      if (peer == nullptr) break;
      peer->OnCommand(HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      if (peer == nullptr) break;
      peer->OnScroll(LOWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (peer == nullptr) break;
      // A null brush falls through, and the default window procedure chooses the colours.
      if (const HBRUSH brush = peer->OnColour(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case kImagePlaceMessage:
      // wParam is the image's id and lParam selects which part of its place is answered.
      return ImagePlace(static_cast<int>(wParam), lParam);
    case WM_GETOBJECT:
      // A screen reader asks: the drawn pictures are among the client area's children.
      if (images_) {
        if (const LRESULT object = images_->AccessibleObject(wParam, lParam)) return object;
      }
      break;
    case kGetDpiScaledSize: {
      // The client area is fixed in twips: the size at the new dpi is exact, not the system's
      // proportional guess, so the suggested rectangle of WM_DPICHANGED is already right.
      *reinterpret_cast<SIZE*>(lParam) = OuterSize(static_cast<UINT>(wParam));
      return TRUE;
    }
    case WM_DPICHANGED:
      // The high word of wParam is the new dpi; lParam is the place the system suggests.
      ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      // As a dialog does: the keyboard focus comes back to the control that had it.
      if (!keyboard_) break;
      // WA_INACTIVE means the window loses activation; any other value means it gains it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        keyboard_->Deactivated();
      } else {
        keyboard_->Activated();
      }
      return 0;
    case kFocusCheckMessage:
      // wParam carries the window to check.
      if (keyboard_) keyboard_->KeepFocusUsable(reinterpret_cast<HWND>(wParam));
      if (images_) images_->TellSelectedTab();
      return 0;
    case WM_SYSCOLORCHANGE:
      ::EnumChildWindows(window_, &TellColourChange, 0);
      ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return 0;
    default:
      break;
  }
  return std::nullopt;
}

// Answers 0 when there are no controls yet, no image with this id, or an unknown part.
LRESULT FormHost::ImagePlace(int id, LPARAM part) const {
  if (!children_) return 0;
  const auto found = children_->ImagePlace(id);
  if (!found) return 0;
  const auto& [window, place] = *found;
  switch (part) {
    // Two coordinates are packed in 16 bits each: left 10 and top 20 give 0x0014000A.
    case 0:
      return MAKELRESULT(place.left, place.top);
    case 1:
      return MAKELRESULT(place.right, place.bottom);
    case 2:
      // Part 2 is the window the place belongs to.
      return reinterpret_cast<LRESULT>(window);
    default:
      return 0;
  }
}

SIZE FormHost::OuterSize(UINT dpi) const {
  const FormWindow& form = formView_.Form();
  const RECT outer =
      OuterRectForClient(TwipsToPixels(form.ClientWidth(), dpi),
                         TwipsToPixels(form.ClientHeight(), dpi), style_, exStyle_, dpi);
  // Only the width and height of the outer rectangle are used; its position is not.
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

void FormHost::SizeFor(UINT dpi, const RECT* suggested) {
  const SIZE outer = OuterSize(dpi);
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // Without a suggested place, SWP_NOMOVE keeps the window where it is.
  if (suggested == nullptr) flags |= SWP_NOMOVE;
  ::SetWindowPos(window_, nullptr, suggested != nullptr ? suggested->left : 0,
                 suggested != nullptr ? suggested->top : 0, outer.cx, outer.cy, flags);
}

UniqueFont FormHost::FontFor(UINT dpi) {
  LOGFONTW description = MessageFontAt(dpi);
  // The caller owns the font; a null handle means it could not be made.
  return UniqueFont(::CreateFontIndirectW(&description));
}

void FormHost::ApplyDpi(UINT dpi, const RECT* suggested) {
  SizeFor(dpi, suggested);
  // Everything follows the dpi: places, the font (and with it the labels that fit their text),
  // the pictures, the host's own windows and the window's icons.
  UniqueFont font = FontFor(dpi);
  // Children are laid out with the new font while the old one still exists. The old one is
  // destroyed only at the move into font_, after TakeFont has given the new one to the host's own
  // windows.
  if (images_) images_->Layout(dpi);
  if (children_) children_->Layout(Scale{dpi, font.get()});
  TakeFont(font.get());
  font_ = std::move(font);
  // Bitmaps for any other dpi are no longer needed.
  bitmaps_.KeepOnly(dpi);
  ShowIcons(dpi);
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormHost::ShowIcons(UINT dpi) {
  UniqueIcon large = LoadProgramIcon(instance_, SystemMetricAt(SM_CXICON, dpi));
  UniqueIcon small = LoadProgramIcon(instance_, SystemMetricAt(SM_CXSMICON, dpi));
  ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
  ::SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
  // The icons shown before go only now that the window no longer shows them.
  largeIcon_ = std::move(large);
  smallIcon_ = std::move(small);
}

void FormHost::CentreOn(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(monitor, &info);
  RECT outer;
  ::GetWindowRect(window_, &outer);
  const RECT& screen = info.rcWork;
  // A 1920-pixel work area from 0 and an 800-pixel window give left 560; odd differences round
  // down.
  const int left = screen.left + ((screen.right - screen.left) - (outer.right - outer.left)) / 2;
  const int top = screen.top + ((screen.bottom - screen.top) - (outer.bottom - outer.top)) / 2;
  ::SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace muan::win32
