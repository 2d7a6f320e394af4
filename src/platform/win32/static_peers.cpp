#include "platform/win32/static_peers.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

// A label that fits its text is as tall as the font's line, which can be taller than its place:
// the copyright line runs into the maker's address just below it. A label leaves out what the
// controls above it cover, and those made before it lie above it (the layout lists labels from the
// top): so the lower one gives up the empty room above its letters, not the upper one the bottom of
// its own.
LabelPeer::LabelPeer(Label& label, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(label, backdrop), label_(label) {
  CreateWindowFor(parent, scale, WC_STATICW, Widen(label.Caption()),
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

void LabelPeer::Fit(UINT /*dpi*/) {
  if (label_.AutoSize()) {
    FitToText();
    return;
  }
  // Never shorter than a line of the font, which can be taller than the place allows for
  // (the reminder's colon would lose its lower dot): it reaches further down instead.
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

}  // namespace muan::win32
