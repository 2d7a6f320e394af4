/*
 * Builds the display controls. Label colour and image picture changes are passed to the peer when
 * one is attached. An image also carries screen-reader data: a role, a name and, for a page tab,
 * the page whose visibility decides whether the tab reads as selected.
 */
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

void Image::DescribeAs(ImageRole role, std::string name) {
  role_ = role;
  accessibleName_ = std::move(name);
  // Clearing the page means a plain DescribeAs drops any earlier tab link, so Selected turns
  // false.
  page_ = nullptr;
}

void Image::DescribeAsTab(std::string name, const Control& page) {
  DescribeAs(ImageRole::PageTab, std::move(name));
  // This is set after DescribeAs, which clears it. Only the page's address is kept, so the page
  // must outlive the image.
  page_ = &page;
}

// Named for what the user does: switches to the page, presses the button.
std::string_view Image::DefaultAction() const {
  switch (role_) {
    case ImageRole::PageTab:
      return "切换";
    case ImageRole::PushButton:
      return "按下";
    case ImageRole::Graphic:
      break;
  }
  // A Graphic reaches this point and gets an empty view: it has no action.
  return {};
}

WebBrowser::WebBrowser(std::string name, Control* container, Place place)
    : Control(std::move(name), ControlKind::WebBrowser, container, place) {}

}  // namespace muan
