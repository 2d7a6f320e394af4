#pragma once

#include <cstdint>
#include <optional>

#include "controls/control.h"

namespace muan {

// A frame with a caption in its border, or a borderless one (the pages).
class Frame : public Control {
 public:
  Frame(std::string name, Control* container, Place place, std::string caption,
        bool borderless = false, std::optional<std::uint32_t> background = std::nullopt);
  const std::string& Caption() const { return text_; }
  std::optional<std::uint32_t> Background() const { return background_; }
  std::function<void()> onMouseMove;

 private:
  std::optional<std::uint32_t> background_;
};

class Label : public Control {
 public:
  Label(std::string name, Control* container, Place place, std::string caption,
        bool autoSize = false, bool transparent = false);
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string caption) { StoreText(std::move(caption)); }
  // Nothing until a colour is set: the system's window-text colour.
  std::optional<std::uint32_t> ForeColour() const { return foreColour_; }
  void SetForeColour(std::uint32_t colour);
  bool AutoSize() const { return autoSize_; }
  bool Transparent() const { return transparent_; }
  std::function<void()> onClick;
  // The control its access key ("&" in the caption) gives the focus to, as a dialog's label.
  Control* buddy = nullptr;

 private:
  std::optional<std::uint32_t> foreColour_;
  bool autoSize_;
  bool transparent_;
};

// A windowless picture shown at its natural size; the picture is a bitmap resource number.
class Image : public Control {
 public:
  Image(std::string name, Control* container, Place place, int picture, bool border = false);
  int Picture() const { return picture_; }
  void SetPicture(int picture);
  bool Border() const { return border_; }
  std::function<void()> onClick;
  std::function<void()> onMouseMove;

 private:
  int picture_;
  bool border_;
};

// The embedded browser panel: the address it was last sent to, a file path or a web address.
class WebBrowser : public Control {
 public:
  WebBrowser(std::string name, Control* container, Place place);
  const std::string& Address() const { return text_; }
  // Every call navigates, also to the address already shown (it loads again).
  void Navigate(std::string address) { StoreText(std::move(address)); }
};

}  // namespace muan
