#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What a screen reader is told an image is.
enum class ImageRole {
  Graphic,     // a picture that only means something: it does nothing when pressed
  PageTab,     // brings its page into view
  PushButton,  // does its command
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

  // For a screen reader, which cannot see the picture: what it is and its name.
  void DescribeAs(ImageRole role, std::string name);
  // A page's tab, selected while that page is in view.
  void DescribeAsTab(std::string name, const Control& page);
  ImageRole Role() const { return role_; }
  const std::string& AccessibleName() const { return accessibleName_; }
  bool Selected() const { return page_ != nullptr && page_->Visible(); }
  // What pressing it does (its click), named as a screen reader offers it; empty for a picture
  // that does nothing.
  std::string_view DefaultAction() const;

 private:
  int picture_;
  bool border_;
  ImageRole role_ = ImageRole::Graphic;
  std::string accessibleName_;
  const Control* page_ = nullptr;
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
