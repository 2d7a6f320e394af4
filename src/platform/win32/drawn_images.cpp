/*
 * Keeps the images drawn on one window. Each Entry is one Image control's peer: it holds the
 * image's rectangle in pixels and the bitmap from the shared BitmapCache for the current dpi, and
 * invalidates the owner's client area when the control changes. DrawnImages owns the entries in
 * the order added, paints them through one memory DC, hit-tests them in that order for pointer
 * messages, and builds the accessible object at the first WM_GETOBJECT for the client area. A
 * click needs a press and a release over the same entry; the pressed entry is remembered between
 * the two, with the mouse captured.
 */
#include "platform/win32/drawn_images.h"

#include "platform/win32/dpi.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "view/control_table.h"

namespace muan::win32 {

// One image: its place and the bitmap it shows, kept as the control changes.
class DrawnImages::Entry final : public ControlPeer {
 public:
  // Layout runs before AttachPeer, so the entry has a place and a bitmap by the time the control
  // can reach it as its peer.
  Entry(Image& image, HWND owner, BitmapCache& bitmaps, UINT dpi)
      : image_(image), owner_(owner), bitmaps_(bitmaps), id_(ControlId(image.Name())) {
    Layout(dpi);
    image_.AttachPeer(this);
  }
  // Detaching keeps the control from calling an entry that is gone.
  ~Entry() override { image_.AttachPeer(nullptr); }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

  const Image& Subject() const { return image_; }
  int Id() const { return id_; }
  const RECT& Area() const { return place_; }
  // A hidden image is never hit, so it takes no moves or clicks, and IndexAt passes over it.
  bool Contains(POINT point) const { return image_.Visible() && ::PtInRect(&place_, point); }

  void ShowEnabled(bool /*enabled*/) override {}
  // Showing and hiding both repaint the area; Paint then draws the image or skips it.
  void ShowVisible(bool /*visible*/) override { ::InvalidateRect(owner_, &place_, TRUE); }
  void ShowText(const std::string& /*text*/) override {}
  // A new picture is drawn at once, so that what is read from the screen afterwards is it. The
  // same picture again (a stream of pointer moves over a lit tab) changes nothing.
  void ShowValue(int picture) override {
    const HBITMAP bitmap = bitmaps_.Get(picture, dpi_);
    if (bitmap == shown_) return;
    shown_ = bitmap;
    // Fit may change the size, so the old rectangle is erased (TRUE) to clear what a larger old
    // picture left; the new one needs no erase because the frame and BitBlt cover it.
    const RECT before = place_;
    Fit();
    ::InvalidateRect(owner_, &before, TRUE);
    ::InvalidateRect(owner_, &place_, FALSE);
    ::UpdateWindow(owner_);
  }

  // Natural size: the bitmap's pixels, and a line around them when the image has a border.
  void Layout(UINT dpi) {
    dpi_ = dpi;
    shown_ = bitmaps_.Get(image_.Picture(), dpi);
    // Only left and top come from the placement; right and bottom follow from the bitmap in Fit. A
    // left of 1500 twips at 120 dpi gives 1500 * 120 / 1440 = 125 pixels.
    const Place& place = image_.Placement();
    place_.left = TwipsToPixels(place.left, dpi);
    place_.top = TwipsToPixels(place.top, dpi);
    Fit();
  }

  void Paint(HDC dc, HDC memory) const {
    // Without a bitmap nothing is drawn, not even the border.
    if (!image_.Visible() || shown_ == nullptr) return;
    RECT picture = place_;
    if (image_.Border()) {
      ::FrameRect(dc, &place_, ::GetSysColorBrush(COLOR_WINDOWFRAME));
      ::InflateRect(&picture, -1, -1);
    }
    // The copy is the bitmap's own size, since Fit made the place the bitmap plus one pixel on
    // each side when bordered.
    const Selected bitmap(memory, shown_);
    ::BitBlt(dc, picture.left, picture.top, picture.right - picture.left,
             picture.bottom - picture.top, memory, 0, 0, SRCCOPY);
  }

 private:
  void Fit() {
    BITMAP bitmap{};
    // A bitmap that cannot be read counts as 0 x 0, leaving an empty place that no point falls in.
    if (shown_ == nullptr || ::GetObjectW(shown_, sizeof bitmap, &bitmap) == 0) {
      bitmap.bmWidth = 0;
      bitmap.bmHeight = 0;
    }
    const int border = image_.Border() ? 1 : 0;
    // A 32 x 24 bitmap at left 10, top 5, with a border, gives right 10 + 32 + 2 = 44 and bottom 5
    // + 24 + 2 = 31.
    place_.right = place_.left + bitmap.bmWidth + 2 * border;
    place_.bottom = place_.top + bitmap.bmHeight + 2 * border;
  }

  Image& image_;
  HWND owner_;
  BitmapCache& bitmaps_;
  int id_;
  UINT dpi_ = kStandardDpi;
  HBITMAP shown_ = nullptr;
  RECT place_{};
};

DrawnImages::DrawnImages(HWND owner, BitmapCache& bitmaps) : owner_(owner), bitmaps_(bitmaps) {}

// A screen reader may hold the accessible object longer than the window lives: it learns that the
// window is gone.
DrawnImages::~DrawnImages() {
  if (accessible_) accessible_->Disconnect();
}

void DrawnImages::Add(Image& image, UINT dpi) {
  // The entry lays itself out as it is made, so its area is ready for the tooltip and the
  // invalidation.
  entries_.push_back(std::make_unique<Entry>(image, owner_, bitmaps_, dpi));
  if (tooltips_ != nullptr) AddToolTip(*entries_.back());
  ::InvalidateRect(owner_, &entries_.back()->Area(), TRUE);
}

void DrawnImages::Layout(UINT dpi) {
  for (const auto& entry : entries_) {
    entry->Layout(dpi);
    // Only images with tooltip text were given a tool by AddToolTip, so only their rectangles are
    // moved.
    if (tooltips_ == nullptr || entry->Subject().ToolTip().empty()) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = owner_;
    tool.uId = static_cast<UINT_PTR>(entry->Id());
    tool.rect = entry->Area();
    ::SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void DrawnImages::Paint(HDC dc) const {
  if (entries_.empty()) return;
  // One memory DC serves every entry in turn.
  const HDC memory = ::CreateCompatibleDC(dc);
  for (const auto& entry : entries_) entry->Paint(dc, memory);
  ::DeleteDC(memory);
}

// at throws std::out_of_range for an index past the end.
const Image& DrawnImages::ImageAt(std::size_t index) const { return entries_.at(index)->Subject(); }

RECT DrawnImages::PlaceAt(std::size_t index) const { return entries_.at(index)->Area(); }

// Where visible images overlap, the earliest added that holds the point is the answer.
std::optional<std::size_t> DrawnImages::IndexAt(POINT point) const {
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    if (entries_[index]->Contains(point)) return index;
  }
  return std::nullopt;
}

LRESULT DrawnImages::AccessibleObject(WPARAM wParam, LPARAM objectId) {
  // The identifier is a 32-bit number, whatever the width of lParam.
  if (static_cast<LONG>(static_cast<DWORD>(objectId)) != OBJID_CLIENT || entries_.empty()) {
    return 0;
  }
  // COM is set up before the object is made; com_ is declared before accessible_, so the object is
  // released before the apartment ends.
  if (!accessible_) {
    com_.emplace();
    accessible_ = ImagesAccessible::Create(owner_, *this);
    // When creation fails, com_ stays, 0 is answered, and the next request tries again.
    if (!accessible_) return 0;
  }
  return accessible_->HandedTo(wParam);
}

void DrawnImages::TellSelectedTab() {
  std::optional<std::size_t> selected;
  // The first selected page tab by index is taken; when none is selected the empty result is
  // recorded too, so a later selection is told again.
  for (std::size_t index = 0; index < entries_.size() && !selected; ++index) {
    const Image& image = entries_[index]->Subject();
    if (image.Role() == ImageRole::PageTab && image.Selected()) selected = index;
  }
  if (selected == selectedTab_) return;
  // Only a change is told, so repeated showing and hiding raises no repeated events; a tab at
  // index 2 is told as child 3.
  selectedTab_ = selected;
  // The images are the accessible object's first children, numbered from 1.
  if (selected) {
    ::NotifyWinEvent(EVENT_OBJECT_SELECTION, owner_, OBJID_CLIENT,
                     static_cast<LONG>(*selected + 1));
  }
}

DrawnImages::Entry* DrawnImages::At(POINT point) const {
  for (const auto& entry : entries_) {
    if (entry->Contains(point)) return entry.get();
  }
  return nullptr;
}

bool DrawnImages::PointerMoved(POINT point) {
  Entry* entry = At(point);
  if (entry == nullptr) return false;
  const Image& image = entry->Subject();
  // A move over an image is done with even when the image has no handler, so the owner's own move
  // event does not run.
  if (image.onMouseMove) image.onMouseMove();
  return true;
}

bool DrawnImages::PointerMessage(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      return PointerMoved(PointerAt(lParam));
    case WM_LBUTTONDOWN:
      ButtonDown(PointerAt(lParam));
      return true;
    case WM_LBUTTONUP:
      ButtonUp(PointerAt(lParam));
      return true;
    case WM_CAPTURECHANGED:
      // A press in progress is no click.
      pressed_ = nullptr;
      return true;
    default:
      return false;
  }
}

void DrawnImages::ButtonDown(POINT point) {
  // A press on the bare background clears any earlier pressed entry and does not capture the
  // mouse.
  pressed_ = At(point);
  if (pressed_ == nullptr) return;
  // The release comes here wherever the pointer is then: away from the image it is no click.
  ::SetCapture(owner_);
}

void DrawnImages::ButtonUp(POINT point) {
  // pressed_ is cleared before ReleaseCapture, whose WM_CAPTURECHANGED comes back here; the local
  // copy keeps the entry for the click check.
  Entry* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) return;
  if (::GetCapture() == owner_) ::ReleaseCapture();
  const Image& image = pressed->Subject();
  // The release must fall in the image that was pressed, and that image must still be visible.
  if (pressed->Contains(point) && image.onClick) image.onClick();
}

void DrawnImages::AddToolTips(HWND tooltips) {
  // Once set, tooltips_ also makes Add give a tool to images added later.
  tooltips_ = tooltips;
  for (const auto& entry : entries_) AddToolTip(*entry);
}

void DrawnImages::AddToolTip(const Entry& entry) {
  const std::string& tip = entry.Subject().ToolTip();
  // Images without text get no tool, which Layout counts on when it moves tool rectangles.
  if (tip.empty()) return;
  std::wstring text = Widen(tip);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // With TTF_SUBCLASS the tooltip watches the owner's mouse messages itself, so the owner need not
  // relay them.
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = owner_;
  tool.uId = static_cast<UINT_PTR>(entry.Id());
  tool.rect = entry.Area();
  // text only has to last through the send, since TTM_ADDTOOLW copies the string.
  tool.lpszText = text.data();
  ::SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::optional<RECT> DrawnImages::PlaceOf(int id) const {
  for (const auto& entry : entries_) {
    // With duplicate identifiers, the first entry added is the one found.
    if (entry->Id() == id) return entry->Area();
  }
  return std::nullopt;
}

}  // namespace muan::win32
