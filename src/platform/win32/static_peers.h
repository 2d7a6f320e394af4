#pragma once

#include "platform/controls/display_controls.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_peer.h"

namespace muan::win32 {

// A label: static text in its colour, on its container's surface, fitted to its text when it
// sizes itself. It takes pointer input, so moves over it are its own and a click is reported.
class LabelPeer final : public ChildPeer {
 public:
  LabelPeer(Label& label, HWND parent, const Backdrop& backdrop);
  void ShowText(const std::string& text) override;
  void ShowColour(std::uint32_t colour) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;
  void Layout(UINT dpi, HFONT font) override;

 private:
  void FitToText();
  Label& label_;
};

// An image: a picture of the program shown at its natural size for the window's dpi, reporting
// clicks and pointer moves.
class ImagePeer final : public ChildPeer {
 public:
  ImagePeer(Image& image, HWND parent, const Backdrop& backdrop, BitmapCache& bitmaps);
  ~ImagePeer() override;
  void ShowValue(int picture) override;
  void OnCommand(UINT code) override;
  HBRUSH OnColour(HDC dc) override;
  void Layout(UINT dpi, HFONT font) override;

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  void Show(HBITMAP bitmap);
  void FitToPicture();
  Image& image_;
  BitmapCache& bitmaps_;
  HBITMAP shown_ = nullptr;
  UINT dpi_ = 0;  // 0 until the first layout, which shows the picture
};

}  // namespace muan::win32
