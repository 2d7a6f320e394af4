#include "controls/display_controls.h"

#include <utility>

namespace muan {

Frame::Frame(std::string name, Control* container, Place place, std::string caption,
             bool borderless, std::optional<std::uint32_t> background)
    : Control(std::move(name), borderless ? ControlKind::BorderlessFrame : ControlKind::Frame,
              container, place),
      background_(background) {
  text_ = std::move(caption);
}

Label::Label(std::string name, Control* container, Place place, std::string caption, bool autoSize,
             bool transparent)
    : Control(std::move(name), ControlKind::Label, container, place),
      autoSize_(autoSize),
      transparent_(transparent) {
  text_ = std::move(caption);
}

void Label::SetForeColour(std::uint32_t colour) {
  foreColour_ = colour;
  if (peer_ != nullptr) peer_->ShowColour(colour);
}

Image::Image(std::string name, Control* container, Place place, int picture, bool border)
    : Control(std::move(name), ControlKind::Image, container, place),
      picture_(picture),
      border_(border) {}

void Image::SetPicture(int picture) {
  picture_ = picture;
  if (peer_ != nullptr) peer_->ShowValue(picture_);
}

WebBrowser::WebBrowser(std::string name, Control* container, Place place)
    : Control(std::move(name), ControlKind::WebBrowser, container, place) {}

}  // namespace muan
