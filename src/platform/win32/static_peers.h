#pragma once

#include "controls/display_controls.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// A label: static text in its colour, on its container's surface, fitted to its text when it
// sizes itself. It takes pointer input, so moves over it are its own and a click is reported.
class LabelPeer final : public ChildPeer {
 public:
  LabelPeer(Label& label, HWND parent, const Backdrop& backdrop, const Scale& scale);
  void ShowText(const std::string& text) override;
  void ShowColour(std::uint32_t colour) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;

 private:
  void Fit(UINT dpi) override;
  void FitToText();
  Label& label_;
};

}  // namespace muan::win32
