/*
 * Builds one peer per control of the view, owns them in peers_, and indexes them by window and by
 * control so the top-level window can route messages and find a control's window. Make takes the
 * parent from the control's container, whose peer must already be in containers_, so containers
 * have to come before their contents. The controls of a page hidden at construction are made only
 * when the page's BeforeFirstShown callback runs MakeContentsOf. Tooltips reach peers made both
 * before and after AddToolTips.
 */
#include "platform/win32/child_windows.h"

#include "platform/win32/button_peers.h"
#include "platform/win32/edit_peers.h"
#include "platform/win32/hot_key_peer.h"
#include "platform/win32/static_peers.h"
#include "platform/win32/trackbar_peer.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// The first option button of a container starts its group.
// Whether the option button is the first of its group: the option buttons of one frame, or
// those placed on the window itself.
bool FirstOptionIn(FormView& view, const Control& option) {
  // Siblings are the container's children or, on the window itself, every control with no
  // container. The first option button among them decides: with [Label, A, B], A gets true and B
  // false.
  std::vector<Control*> siblings;
  if (const Control* container = option.Container()) {
    siblings = container->Children();
  } else {
    for (Control* control : view.Controls()) {
      if (control->Container() == nullptr) siblings.push_back(control);
    }
  }
  for (const Control* sibling : siblings) {
    if (sibling->Kind() == ControlKind::OptionButton) return sibling == &option;
  }
  return true;
}

}  // namespace

ChildWindows::ChildWindows(FormView& view, HWND window, const Backdrop& surface,
                           DrawnImages& images, BitmapCache& bitmaps, const Scale& scale)
    : view_(view),
      window_(window),
      surface_(surface),
      images_(images),
      bitmaps_(bitmaps),
      scale_(scale) {
  for (Control* control : view.Controls()) {
    const Control* page = PageOf(*control);
    // A control outside any page, or on a visible page, is made now; of a hidden page only the
    // page itself is made, and its contents wait.
    if (page == nullptr || page->Visible()) {
      Make(*control);
    } else if (page == control) {
      Make(*control);
      // The page's own Make has just put it in containers_; the callback makes the page's other
      // controls when it is first shown.
      containers_.at(control)->BeforeFirstShown([this, page] { MakeContentsOf(*page); });
    }
  }
}

const Control* ChildWindows::PageOf(const Control& control) {
  const Control* top = &control;
  while (top->Container() != nullptr) top = top->Container();
  // Only the outermost container counts: a control in a frame inside a top-level borderless frame
  // belongs to that page, and the borderless frame is its own page.
  return top->Kind() == ControlKind::BorderlessFrame ? top : nullptr;
}

void ChildWindows::MakeContentsOf(const Control& page) {
  for (Control* control : view_.Controls()) {
    if (control != &page && PageOf(*control) == &page) Make(*control);
  }
}

void ChildWindows::Make(Control& control) {
  HWND parent = window_;
  const Backdrop* surface = &surface_;
  DrawnImages* images = &images_;
  if (control.Container() != nullptr) {
    // at throws std::out_of_range if the container has no peer yet.
    ContainerPeer* container = containers_.at(control.Container());
    parent = container->Window();
    surface = &container->Surface();
    images = &container->Images();
  }
  std::unique_ptr<ChildPeer> peer;
  switch (control.Kind()) {
    case ControlKind::Image:
      // Images get no window or peer, so they are never in byWindow_ or byControl_.
      images->Add(static_cast<Image&>(control), scale_.dpi);
      return;
    case ControlKind::Frame:
    case ControlKind::BorderlessFrame: {
      auto container = std::make_unique<ContainerPeer>(static_cast<Frame&>(control), parent,
                                                       *surface, bitmaps_, scale_);
      // The raw pointer stays valid: peers_ takes ownership of this same object below.
      containers_.emplace(&control, container.get());
      if (tooltips_ != nullptr) container->Images().AddToolTips(tooltips_);
      peer = std::move(container);
      break;
    }
    case ControlKind::WebBrowser: {
      auto browser = std::make_unique<BrowserPeer>(control, parent, *surface, scale_);
      browser_ = browser.get();
      peer = std::move(browser);
      break;
    }
    case ControlKind::Label:
      peer = std::make_unique<LabelPeer>(static_cast<Label&>(control), parent, *surface, scale_);
      break;
    case ControlKind::TextBox:
      peer =
          std::make_unique<TextBoxPeer>(static_cast<TextBox&>(control), parent, *surface, scale_);
      break;
    case ControlKind::ComboBox:
      peer =
          std::make_unique<ComboBoxPeer>(static_cast<ComboBox&>(control), parent, *surface, scale_);
      break;
    case ControlKind::CommandButton:
      peer = std::make_unique<CommandButtonPeer>(static_cast<CommandButton&>(control), parent,
                                                 *surface, scale_);
      break;
    case ControlKind::CheckBox:
      peer =
          std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(control), parent, *surface, scale_);
      break;
    case ControlKind::OptionButton:
      peer = std::make_unique<OptionButtonPeer>(static_cast<OptionButton&>(control), parent,
                                                *surface, scale_, FirstOptionIn(view_, control));
      break;
    case ControlKind::HotKeyBox:
      peer =
          std::make_unique<HotKeyPeer>(static_cast<HotKeyBox&>(control), parent, *surface, scale_);
      break;
    case ControlKind::Trackbar:
      peer =
          std::make_unique<TrackbarPeer>(static_cast<Trackbar&>(control), parent, *surface, scale_);
      break;
  }
  byWindow_.emplace(peer->Window(), peer.get());
  byControl_.emplace(&control, peer->Window());
  if (tooltips_ != nullptr) AddToolTip(*peer);
  peers_.push_back(std::move(peer));
}

ChildPeer* ChildWindows::Find(HWND window) const {
  const auto found = byWindow_.find(window);
  return found != byWindow_.end() ? found->second : nullptr;
}

HWND ChildWindows::WindowOf(const Control& control) const {
  const auto found = byControl_.find(&control);
  return found != byControl_.end() ? found->second : nullptr;
}

void ChildWindows::Layout(const Scale& scale) {
  scale_ = scale;
  // scale_ is stored first so pages made later by MakeContentsOf take the new dpi and font.
  for (const auto& peer : peers_) peer->Layout(scale);
}

void ChildWindows::AddToolTips(HWND tooltips) {
  tooltips_ = tooltips;
  images_.AddToolTips(tooltips);
  for (const auto& [frame, container] : containers_) container->Images().AddToolTips(tooltips);
  for (const auto& peer : peers_) AddToolTip(*peer);
}

std::optional<std::pair<HWND, RECT>> ChildWindows::ImagePlace(int id) const {
  // The window's own images are searched first, then each container's, in the map's unspecified
  // order.
  if (const std::optional<RECT> place = images_.PlaceOf(id)) return std::pair{window_, *place};
  for (const auto& [frame, container] : containers_) {
    if (const std::optional<RECT> place = container->Images().PlaceOf(id)) {
      return std::pair{container->Window(), *place};
    }
  }
  return std::nullopt;
}

void ChildWindows::AddToolTip(const ChildPeer& peer) {
  const std::string& tip = peer.Subject().ToolTip();
  if (tip.empty()) return;
  std::wstring text = Widen(tip);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND makes uId the control's window and TTF_SUBCLASS lets the tooltip watch that
  // window's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(peer.Window());
  // The text is a local; TTM_ADDTOOLW is sent synchronously and the tooltip control keeps its own
  // copy.
  tool.lpszText = text.data();
  ::SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace muan::win32
