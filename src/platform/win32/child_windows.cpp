#include "platform/win32/child_windows.h"

#include "platform/win32/button_peers.h"
#include "platform/win32/container_peer.h"
#include "platform/win32/edit_peers.h"
#include "platform/win32/static_peers.h"
#include "platform/win32/trackbar_peer.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// The first option button of a container starts its group.
bool FirstOptionIn(const Control& option) {
  for (const Control* sibling : option.Container()->Children()) {
    if (sibling->Kind() == ControlKind::OptionButton) return sibling == &option;
  }
  return true;
}

std::unique_ptr<ChildPeer> MakePeer(Control& control, HWND parent, const Backdrop& surface,
                                    BitmapCache& bitmaps) {
  switch (control.Kind()) {
    case ControlKind::Frame:
    case ControlKind::BorderlessFrame:
      return std::make_unique<ContainerPeer>(static_cast<Frame&>(control), parent, surface);
    case ControlKind::WebBrowser:
      return std::make_unique<BrowserPeer>(control, parent, surface);
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<Label&>(control), parent, surface);
    case ControlKind::Image:
      return std::make_unique<ImagePeer>(static_cast<Image&>(control), parent, surface, bitmaps);
    case ControlKind::TextBox:
      return std::make_unique<TextBoxPeer>(static_cast<TextBox&>(control), parent, surface);
    case ControlKind::ComboBox:
      return std::make_unique<ComboBoxPeer>(static_cast<ComboBox&>(control), parent, surface);
    case ControlKind::CommandButton:
      return std::make_unique<CommandButtonPeer>(static_cast<CommandButton&>(control), parent,
                                                 surface);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(control), parent, surface);
    case ControlKind::OptionButton:
      return std::make_unique<OptionButtonPeer>(static_cast<OptionButton&>(control), parent,
                                                surface, FirstOptionIn(control));
    case ControlKind::Trackbar:
      return std::make_unique<TrackbarPeer>(static_cast<Trackbar&>(control), parent, surface);
  }
  return nullptr;
}

}  // namespace

ChildWindows::ChildWindows(Form1& form, HWND main, const Backdrop& mainSurface,
                           BitmapCache& bitmaps) {
  std::unordered_map<const Control*, const ContainerPeer*> containers;
  for (Control* control : form.Controls()) {
    HWND parent = main;
    const Backdrop* surface = &mainSurface;
    if (control->Container() != nullptr) {
      const ContainerPeer* container = containers.at(control->Container());
      parent = container->Window();
      surface = &container->Surface();
    }
    std::unique_ptr<ChildPeer> peer = MakePeer(*control, parent, *surface, bitmaps);
    if (const auto* container = dynamic_cast<const ContainerPeer*>(peer.get())) {
      containers.emplace(control, container);
    }
    if (auto* browser = dynamic_cast<BrowserPeer*>(peer.get())) browser_ = browser;
    byWindow_.emplace(peer->Window(), peer.get());
    byControl_.emplace(control, peer->Window());
    peers_.push_back(std::move(peer));
  }
}

ChildPeer* ChildWindows::Find(HWND window) const {
  const auto found = byWindow_.find(window);
  return found != byWindow_.end() ? found->second : nullptr;
}

HWND ChildWindows::WindowOf(const Control& control) const {
  const auto found = byControl_.find(&control);
  return found != byControl_.end() ? found->second : nullptr;
}

void ChildWindows::Layout(UINT dpi, HFONT font) {
  for (const auto& peer : peers_) peer->Layout(dpi, font);
}

void ChildWindows::AddToolTips(HWND tooltips, HWND main) {
  for (const auto& peer : peers_) {
    const std::string& tip = peer->Subject().ToolTip();
    if (tip.empty()) continue;
    std::wstring text = Widen(tip);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = main;
    tool.uId = reinterpret_cast<UINT_PTR>(peer->Window());
    tool.lpszText = text.data();
    ::SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace muan::win32
