#include "platform/win32/static_peers.h"

#include "platform/win32/dpi.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

// A label that fits its text is as tall as the font's line, which can be taller than its place:
// Label8's line runs into Label9 just below it. A label leaves out what the controls above it
// cover, and those made before it lie above it (the layout lists labels from the top): so the
// lower one gives up the empty room above its letters, not the upper one the bottom of its own.
LabelPeer::LabelPeer(Label& label, HWND parent, const Backdrop& backdrop)
    : ChildPeer(label, backdrop), label_(label) {
  CreateWindowFor(parent, WC_STATICW, Widen(label.Caption()),
                  SS_NOTIFY | WS_CLIPSIBLINGS | (label.AutoSize() ? SS_LEFTNOWORDWRAP : SS_LEFT));
}

void LabelPeer::ShowText(const std::string& text) {
  ChildPeer::ShowText(text);
  if (label_.AutoSize()) FitToText();
}

void LabelPeer::ShowColour(std::uint32_t /*colour*/) { ::InvalidateRect(window_, nullptr, TRUE); }

void LabelPeer::OnCommand(UINT code) {
  if (code == STN_CLICKED && label_.onClick) label_.onClick();
}

HBRUSH LabelPeer::OnColour(HDC dc) {
  ::SetTextColor(dc, label_.ForeColour().value_or(::GetSysColor(COLOR_WINDOWTEXT)));
  if (label_.Transparent()) {
    ::SetBkMode(dc, TRANSPARENT);
  } else {
    ::SetBkColor(dc, backdrop_.Colour());
  }
  return backdrop_.Brush();
}

void LabelPeer::Layout(UINT dpi, HFONT font) {
  ChildPeer::Layout(dpi, font);
  if (label_.AutoSize()) {
    FitToText();
    return;
  }
  // Never shorter than a line of the font, which can be taller than the place allows for
  // (Label2's colon would lose its lower dot): it reaches further down instead.
  const WindowDC dc(window_);
  const Selected selected(dc.get(), font_);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc.get(), &metrics);
  RECT box;
  ::GetClientRect(window_, &box);
  if (box.bottom < metrics.tmHeight) {
    ::SetWindowPos(window_, nullptr, 0, 0, box.right, metrics.tmHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void LabelPeer::FitToText() {
  const std::wstring text = WindowText();
  const WindowDC dc(window_);
  const Selected selected(dc.get(), font_);
  RECT extent{0, 0, 0, 0};
  ::DrawTextW(dc.get(), text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
  ::SetWindowPos(window_, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(window_, nullptr, TRUE);
}

ImagePeer::ImagePeer(Image& image, HWND parent, const Backdrop& backdrop, BitmapCache& bitmaps)
    : ChildPeer(image, backdrop), image_(image), bitmaps_(bitmaps) {
  CreateWindowFor(parent, WC_STATICW, L"",
                  SS_BITMAP | SS_NOTIFY | (image.Border() ? WS_BORDER : 0));
  ::SetWindowSubclass(window_, &ImagePeer::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

ImagePeer::~ImagePeer() {
  if (::IsWindow(window_)) ::RemoveWindowSubclass(window_, &ImagePeer::Subclass, 0);
}

void ImagePeer::ShowValue(int picture) {
  if (dpi_ != 0) Show(bitmaps_.Get(picture, dpi_));
}

// The same picture again (a stream of pointer moves over a lit tab) changes nothing on screen.
void ImagePeer::Show(HBITMAP bitmap) {
  if (bitmap == shown_) return;
  shown_ = bitmap;
  ::SendMessageW(window_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  FitToPicture();
}

void ImagePeer::OnCommand(UINT code) {
  if (code == STN_CLICKED && image_.onClick) image_.onClick();
}

HBRUSH ImagePeer::OnColour(HDC /*dc*/) { return backdrop_.Brush(); }

// The place follows the dpi, and so does the picture: the one made for the new dpi.
void ImagePeer::Layout(UINT dpi, HFONT font) {
  const Place& place = control_.Placement();
  ::SetWindowPos(window_, nullptr, TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  font_ = font;
  dpi_ = dpi;
  Show(bitmaps_.Get(image_.Picture(), dpi));
}

// Natural size: the bitmap's pixels, plus the border when the image has one.
void ImagePeer::FitToPicture() {
  BITMAP bitmap{};
  if (shown_ == nullptr || ::GetObjectW(shown_, sizeof bitmap, &bitmap) == 0) return;
  RECT outer{0, 0, bitmap.bmWidth, bitmap.bmHeight};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_EXSTYLE)));
  ::SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK ImagePeer::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(window, &ImagePeer::Subclass, 0);
  } else if (message == WM_MOUSEMOVE) {
    auto* peer = reinterpret_cast<ImagePeer*>(self);
    return Guarded([&]() -> LRESULT {
      if (peer->image_.onMouseMove) peer->image_.onMouseMove();
      return ::DefSubclassProc(window, message, wParam, lParam);
    });
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace muan::win32
