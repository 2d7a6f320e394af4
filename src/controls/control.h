#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace muan {

// Place and size in twips, relative to the client area of the container.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind {
  Frame,            // group box with its caption in the top border
  BorderlessFrame,  // container that draws neither border nor caption (the pages)
  Label,
  Image,
  TextBox,
  ComboBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Trackbar,
  WebBrowser,
  HotKeyBox,  // the system's hot-key field: the user presses a combination into it
};

// What a control shows on screen. The program gives each control a peer that changes the real
// window; a control without a peer (unit tests) keeps its state alone.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void ShowEnabled(bool enabled) = 0;
  virtual void ShowVisible(bool visible) = 0;
  virtual void ShowText(const std::string& text) = 0;
  // Check box value, option value (0/1), trackbar position or picture number.
  virtual void ShowValue(int value) = 0;
  virtual void ShowColour(std::uint32_t /*colour*/) {}
  virtual void ShowNewItem(const std::string& /*item*/) {}
};

// A control's state and events, independent of any window system. Values read are always what
// the user sees: the program's peers report the user's changes through the User* calls.
class Control {
 public:
  Control(std::string name, ControlKind kind, Control* container, Place place);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Control* Container() const { return container_; }
  const Place& Placement() const { return place_; }
  const std::vector<Control*>& Children() const { return children_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const std::string& ToolTip() const { return toolTip_; }
  void SetToolTip(std::string toolTip) { toolTip_ = std::move(toolTip); }

  void AttachPeer(ControlPeer* peer) { peer_ = peer; }

 protected:
  ControlPeer* peer_ = nullptr;
  // Caption or text, depending on the kind.
  std::string text_;
  void StoreText(std::string text);

 private:
  std::string name_;
  ControlKind kind_;
  Control* container_;
  Place place_;
  std::vector<Control*> children_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string toolTip_;
};

}  // namespace muan
