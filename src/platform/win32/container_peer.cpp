#include "platform/win32/container_peer.h"

#include <utility>

#include "platform/win32/fatal_error.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_messages.h"
#include "view/control_table.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kClassName[] = L"MuanContainer";

Backdrop SurfaceOf(const Frame& frame) {
  if (frame.Background()) return Backdrop::Solid(*frame.Background());
  return Backdrop::System(COLOR_BTNFACE);
}

}  // namespace

WNDCLASSEXW ContainerPeer::WindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ContainerPeer::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  return windowClass;
}

ContainerPeer::ContainerPeer(Frame& frame, HWND parent, const Backdrop& parentBackdrop,
                             BitmapCache& bitmaps, const Scale& scale)
    : ChildPeer(frame, parentBackdrop), frame_(frame), surface_(SurfaceOf(frame)) {
  CreateWindowFor(parent, scale, kClassName, Widen(frame.Caption()),
                  WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, this);
  images_ = std::make_unique<DrawnImages>(window_, bitmaps);
}

void ContainerPeer::Fit(UINT dpi) {
  if (images_) images_->Layout(dpi);
}

// A page that goes out of view may take the keyboard focus with it, and one that comes into view
// may be the first with a control to take it: the main window settles where the focus goes.
void ContainerPeer::ShowVisible(bool visible) {
  if (visible && beforeFirstShown_) std::exchange(beforeFirstShown_, nullptr)();
  ChildPeer::ShowVisible(visible);
  ::SendMessageW(::GetAncestor(window_, GA_ROOT), kFocusCheckMessage,
                 reinterpret_cast<WPARAM>(window_), 0);
}

void ContainerPeer::ShowText(const std::string& text) {
  ChildPeer::ShowText(text);
  ::InvalidateRect(window_, nullptr, TRUE);
}

LRESULT CALLBACK ContainerPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<ContainerPeer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  // Messages sent while CreateWindowEx runs come before the peer has its window's handle.
  self->window_ = window;
  return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT ContainerPeer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window_, &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, surface_.Brush());
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window_, &paint);
      if (control_.Kind() == ControlKind::Frame) PaintGroupBorder(dc);
      if (images_) images_->Paint(dc);
      ::EndPaint(window_, &paint);
      return 0;
    }
    case WM_SETFONT:
      containerFont_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam) != 0) ::InvalidateRect(window_, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(containerFont_);
    case WM_MOUSEMOVE:
      if (images_ && images_->PointerMessage(message, lParam)) return 0;
      if (frame_.onMouseMove) frame_.onMouseMove();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (images_) images_->PointerMessage(message, lParam);
      return 0;
    case WM_GETOBJECT:
      // A screen reader asks: the frame's pictures are among its client area's children.
      if (images_) {
        if (const LRESULT object = images_->AccessibleObject(wParam, lParam)) return object;
      }
      break;
    case WM_CLOSE:
      // A multi-line edit box sends its parent WM_CLOSE on Escape, meant for a dialog; the
      // default processing would destroy the container with all it holds.
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
      return ::SendMessageW(::GetAncestor(window_, GA_ROOT), message, wParam, lParam);
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

// A group frame: an etched line around it, broken at the top by the caption.
void ContainerPeer::PaintGroupBorder(HDC dc) {
  RECT client;
  ::GetClientRect(window_, &client);
  const Selected font(dc, containerFont_ != nullptr ? static_cast<HGDIOBJ>(containerFont_)
                                                    : ::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  RECT border = client;
  border.top = metrics.tmHeight / 2;
  ::DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);

  const std::wstring caption = WindowText();
  if (caption.empty()) return;
  RECT text{0, 0, 0, 0};
  ::DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  const int gap = metrics.tmAveCharWidth / 2;
  const int left = metrics.tmAveCharWidth;
  RECT behind{left - gap, 0, left + text.right + gap, metrics.tmHeight};
  ::FillRect(dc, &behind, surface_.Brush());
  ::OffsetRect(&text, left, 0);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  ::DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE);
}

}  // namespace muan::win32
