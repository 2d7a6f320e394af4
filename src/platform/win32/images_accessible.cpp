/*
 * Puts a window's drawn images in front of the system's standard client object, so that screen
 * readers see both as one accessible object. Resolve splits a child identifier: 0 is the object
 * itself, 1 to n are the images (index is identifier minus 1), and a higher identifier goes to the
 * standard object minus n. Renumbered adds n back to the standard object's simple children on the
 * way out. Once Disconnect clears images_, the methods that consult it answer RPC_E_DISCONNECTED.
 * Next and Skip walk the list that Children builds afresh on each call, and keep only cursor_
 * between calls.
 */
#include "platform/win32/images_accessible.h"

#include <string_view>

#include "platform/win32/drawn_images.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

// A VT_I4 variant, the form used here for child identifiers, roles and states.
VARIANT Number(LONG value) {
  VARIANT number;
  ::VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = value;
  return number;
}

// An empty variant; clearing it frees nothing, so it can stand in slots that may never be filled.
VARIANT Nothing() {
  VARIANT nothing;
  ::VariantInit(&nothing);
  return nothing;
}

// The length is passed explicitly, so the BSTR holds exactly the widened text. The caller frees
// it, and allocation failure is the only error.
HRESULT Text(std::string_view text, BSTR* out) {
  const std::wstring wide = Widen(text);
  *out = ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Graphic, and any value outside the enum, falls through to ROLE_SYSTEM_GRAPHIC.
LONG RoleOf(ImageRole role) {
  switch (role) {
    case ImageRole::PageTab:
      return ROLE_SYSTEM_PAGETAB;
    case ImageRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case ImageRole::Graphic:
      break;
  }
  return ROLE_SYSTEM_GRAPHIC;
}

}  // namespace

ComPtr<ImagesAccessible> ImagesAccessible::Create(HWND owner, const DrawnImages& images) {
  // The object starts with references_ at 1, which created takes over; an empty return lets
  // created drop that reference and delete it.
  auto created = ComPtr<ImagesAccessible>::Adopt(new ImagesAccessible(owner, images));
  if (!created->standard_) return {};
  return created;
}

ImagesAccessible::ImagesAccessible(HWND owner, const DrawnImages& images)
    : standard_(oleacc_.StandardClient(owner)), owner_(owner), images_(&images) {}

ImagesAccessible::~ImagesAccessible() = default;

LRESULT ImagesAccessible::HandedTo(WPARAM wParam) {
  // After Disconnect the asker gets 0, so it receives no object.
  if (images_ == nullptr) return 0;
  return oleacc_.Handing(this, wParam);
}

void ImagesAccessible::Disconnect() {
  // images_ is cleared before standard_ is dropped, so any call arriving meanwhile is refused
  // before it can reach the standard object.
  images_ = nullptr;
  standard_.reset();
  // Readers in other processes hold it through COM: they are let go, and learn so at their next
  // call.
  ::CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT ImagesAccessible::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown, IDispatch and IAccessible all give the IAccessible base, so the IUnknown pointer is
  // the same whichever interface it was asked through.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
    *object = static_cast<IAccessible*>(this);
  } else if (iid == IID_IEnumVARIANT) {
    *object = static_cast<IEnumVARIANT*>(this);
  } else if (iid == IID_IOleWindow) {
    *object = static_cast<IOleWindow*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Every successful answer hands the caller a reference of its own.
  AddRef();
  return S_OK;
}

ULONG ImagesAccessible::AddRef() {
  return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG ImagesAccessible::Release() {
  // Interlocked, because readers may call from other threads; the object deletes itself when the
  // count reaches zero.
  const LONG left = ::InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT ImagesAccessible::GetTypeInfoCount(UINT* count) {
  // No type information, so IDispatch callers have nothing to Invoke by name.
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT ImagesAccessible::GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT ImagesAccessible::GetIDsOfNames(REFIID /*iid*/, LPOLESTR* /*names*/, UINT /*count*/,
                                        LCID /*locale*/, DISPID* /*ids*/) {
  return E_NOTIMPL;
}

HRESULT ImagesAccessible::Invoke(DISPID /*id*/, REFIID /*iid*/, LCID /*locale*/, WORD /*flags*/,
                                 DISPPARAMS* /*parameters*/, VARIANT* /*result*/,
                                 EXCEPINFO* /*exception*/, UINT* /*wrongArgument*/) {
  return E_NOTIMPL;
}

std::size_t ImagesAccessible::ImageCount() const {
  return images_ != nullptr ? images_->Count() : 0;
}

// With 3 images: 0 is Self; 1 to 3 are Image with index 0 to 2; 5 is Standard 2; a negative number
// or a non-VT_I4 variant is Unknown.
ImagesAccessible::Named ImagesAccessible::Resolve(const VARIANT& child) const {
  if (child.vt != VT_I4 || child.lVal < 0) return {Named::Unknown, 0, 0};
  if (child.lVal == CHILDID_SELF) return {Named::Self, 0, CHILDID_SELF};
  const auto number = static_cast<std::size_t>(child.lVal);
  // number is at least 1 here, because 0 was taken as Self, so number - 1 does not wrap.
  if (number <= ImageCount()) return {Named::Image, number - 1, 0};
  return {Named::Standard, 0, static_cast<LONG>(number - ImageCount())};
}

VARIANT ImagesAccessible::Renumbered(VARIANT fromStandard) const {
  // With 3 images, the standard object's child 2 becomes 5. Zero (itself), negatives and object
  // variants pass through unchanged.
  if (fromStandard.vt == VT_I4 && fromStandard.lVal > 0) {
    fromStandard.lVal += static_cast<LONG>(ImageCount());
  }
  return fromStandard;
}

bool ImagesAccessible::Shown(std::size_t image) const {
  // An image counts as shown only when it is visible itself and its owner window is visible too.
  return images_->ImageAt(image).Visible() && ::IsWindowVisible(owner_) != FALSE;
}

std::vector<VARIANT> ImagesAccessible::Children() const {
  std::vector<VARIANT> children;
  const std::size_t images = ImageCount();
  for (std::size_t i = 0; i < images; ++i) children.push_back(Number(static_cast<LONG>(i + 1)));
  LONG count = 0;
  // When the standard object's count fails or is zero, only the images are listed.
  if (FAILED(standard_->get_accChildCount(&count)) || count <= 0) return children;
  if (const auto listed = standard_.As<IEnumVARIANT>(IID_IEnumVARIANT)) {
    // Every slot starts empty, so slots Next leaves unfilled can be cleared or dropped without
    // harm.
    std::vector<VARIANT> theirs(static_cast<std::size_t>(count), Nothing());
    ULONG fetched = 0;
    if (SUCCEEDED(listed->Reset()) &&
        SUCCEEDED(listed->Next(static_cast<ULONG>(count), theirs.data(), &fetched))) {
      // Only the fetched slots are taken; the rest were never filled.
      for (ULONG i = 0; i < fetched && i < theirs.size(); ++i) {
        children.push_back(Renumbered(theirs[i]));
      }
      return children;
    }
    // Next may have filled some slots before it failed; clearing them releases any objects it
    // handed over.
    for (VARIANT& left : theirs) ::VariantClear(&left);
  }
  // An object that does not list its children names them by their numbers.
  for (LONG number = 1; number <= count; ++number) {
    IDispatch* child = nullptr;
    // A full child, such as a child window, comes as its own object, and its reference moves into
    // the list. A simple child comes as its number past the images: with 3 images, number 2
    // becomes 5.
    if (SUCCEEDED(standard_->get_accChild(Number(number), &child)) && child != nullptr) {
      VARIANT object = Nothing();
      object.vt = VT_DISPATCH;
      object.pdispVal = child;
      children.push_back(object);
    } else {
      children.push_back(Number(number + static_cast<LONG>(images)));
    }
  }
  return children;
}

HRESULT ImagesAccessible::get_accParent(IDispatch** parent) {
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  return standard_->get_accParent(parent);
}

HRESULT ImagesAccessible::get_accChildCount(LONG* count) {
  if (count == nullptr) return E_POINTER;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  LONG theirs = 0;
  // A failing standard object counts as having no children, so the answer is still the image
  // count.
  if (FAILED(standard_->get_accChildCount(&theirs))) theirs = 0;
  *count = theirs + static_cast<LONG>(ImageCount());
  return S_OK;
}

HRESULT ImagesAccessible::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  switch (named.kind) {
    case Named::Image:
      // With S_FALSE and a null object, the caller asks this object again, using the same
      // identifier.
      return S_FALSE;  // a simple child, answered by this object
    case Named::Standard:
      return standard_->get_accChild(Number(named.standard), object);
    default:
      return E_INVALIDARG;
  }
}

HRESULT ImagesAccessible::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return Text(images_->ImageAt(named.image).AccessibleName(), name);
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accName(Number(named.standard), name);
}

HRESULT ImagesAccessible::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  // Images hold no value.
  if (named.kind == Named::Image) return DISP_E_MEMBERNOTFOUND;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accValue(Number(named.standard), value);
}

HRESULT ImagesAccessible::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return S_FALSE;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accDescription(Number(named.standard), description);
}

HRESULT ImagesAccessible::get_accRole(VARIANT child, VARIANT* role) {
  // The role is emptied first, so every error return leaves it empty.
  if (role == nullptr) return E_POINTER;
  ::VariantInit(role);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) {
    *role = Number(RoleOf(images_->ImageAt(named.image).Role()));
    return S_OK;
  }
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accRole(Number(named.standard), role);
}

HRESULT ImagesAccessible::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  ::VariantInit(state);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  if (named.kind != Named::Image) return standard_->get_accState(Number(named.standard), state);
  const Image& image = images_->ImageAt(named.image);
  // Only page tabs report being selectable, and only they can report being selected.
  LONG flags = 0;
  if (!Shown(named.image)) flags |= STATE_SYSTEM_INVISIBLE;
  if (!image.Enabled()) flags |= STATE_SYSTEM_UNAVAILABLE;
  if (image.Role() == ImageRole::PageTab) {
    flags |= STATE_SYSTEM_SELECTABLE;
    if (image.Selected()) flags |= STATE_SYSTEM_SELECTED;
  }
  *state = Number(flags);
  return S_OK;
}

HRESULT ImagesAccessible::get_accHelp(VARIANT child, BSTR* help) {
  if (help == nullptr) return E_POINTER;
  *help = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return S_FALSE;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accHelp(Number(named.standard), help);
}

HRESULT ImagesAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  if (file == nullptr || topic == nullptr) return E_POINTER;
  *file = nullptr;
  *topic = 0;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return DISP_E_MEMBERNOTFOUND;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accHelpTopic(file, Number(named.standard), topic);
}

HRESULT ImagesAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut == nullptr) return E_POINTER;
  *shortcut = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return S_FALSE;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->get_accKeyboardShortcut(Number(named.standard), shortcut);
}

HRESULT ImagesAccessible::get_accFocus(VARIANT* focus) {
  if (focus == nullptr) return E_POINTER;
  ::VariantInit(focus);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  // Images take no focus: it is where the system's object says.
  const HRESULT result = standard_->get_accFocus(focus);
  *focus = Renumbered(*focus);
  return result;
}

HRESULT ImagesAccessible::get_accSelection(VARIANT* selection) {
  if (selection == nullptr) return E_POINTER;
  ::VariantInit(selection);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const HRESULT result = standard_->get_accSelection(selection);
  *selection = Renumbered(*selection);
  return result;
}

HRESULT ImagesAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  if (named.kind != Named::Image) {
    return standard_->get_accDefaultAction(Number(named.standard), action);
  }
  const std::string_view name = images_->ImageAt(named.image).DefaultAction();
  // An image whose control describes no default action has none to report.
  if (name.empty()) return DISP_E_MEMBERNOTFOUND;
  return Text(name, action);
}

HRESULT ImagesAccessible::accSelect(LONG flags, VARIANT child) {
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Image) return DISP_E_MEMBERNOTFOUND;
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  return standard_->accSelect(flags, Number(named.standard));
}

HRESULT ImagesAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  *left = *top = *width = *height = 0;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  if (named.kind != Named::Image) {
    return standard_->accLocation(left, top, width, height, Number(named.standard));
  }
  // PlaceAt is in the owner's client coordinates; only the top-left corner is moved to the screen,
  // since width and height do not change.
  const RECT place = images_->PlaceAt(named.image);
  POINT corner{place.left, place.top};
  ::ClientToScreen(owner_, &corner);
  *left = corner.x;
  *top = corner.y;
  *width = place.right - place.left;
  *height = place.bottom - place.top;
  return S_OK;
}

// The images come first among the children, in their order; the system's object knows the rest.
HRESULT ImagesAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  ::VariantInit(end);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(start);
  const std::size_t images = ImageCount();
  // Asks the standard object, then shifts its answer past the images.
  const auto theirs = [&](LONG towards, LONG from) {
    const HRESULT result = standard_->accNavigate(towards, Number(from), end);
    *end = Renumbered(*end);
    return result;
  };
  switch (named.kind) {
    case Named::Self:
      // The first child is image 1 whenever there is at least one image.
      if (direction == NAVDIR_FIRSTCHILD && images > 0) {
        *end = Number(1);
        return S_OK;
      }
      if (direction == NAVDIR_LASTCHILD) {
        // The last child is the standard object's last, if it names one; otherwise it is the last
        // image.
        const HRESULT result = theirs(NAVDIR_LASTCHILD, CHILDID_SELF);
        if (result == S_OK && end->vt != VT_EMPTY) return result;
        ::VariantClear(end);
        // With no images, the standard object's answer stands, whatever it was.
        if (images == 0) return result;
        *end = Number(static_cast<LONG>(images));
        return S_OK;
      }
      return theirs(direction, CHILDID_SELF);
    case Named::Image:
      if (direction == NAVDIR_NEXT) {
        // Index i has identifier i+1, so the next image is i+2: with 3 images, index 1 (identifier
        // 2) leads to 3.
        if (named.image + 1 < images) {
          *end = Number(static_cast<LONG>(named.image + 2));
          return S_OK;
        }
        // After the last image comes the standard object's first child.
        return theirs(NAVDIR_FIRSTCHILD, CHILDID_SELF);
      }
      if (direction == NAVDIR_PREVIOUS && named.image > 0) {
        *end = Number(static_cast<LONG>(named.image));
        return S_OK;
      }
      return S_FALSE;  // no child of its own, nothing before the first, no spatial neighbours
    case Named::Standard:
      return theirs(direction, named.standard);
    default:
      return E_INVALIDARG;
  }
}

// A child window lies over what its parent draws: a point there is the child window's.
HRESULT ImagesAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  ::VariantInit(child);
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  POINT point{x, y};
  ::ScreenToClient(owner_, &point);
  // ChildWindowFromPointEx gives back the owner itself only when no visible, non-transparent child
  // window lies at the point. Only then are the images tried.
  if (::IsWindowVisible(owner_) &&
      ::ChildWindowFromPointEx(owner_, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == owner_) {
    if (const std::optional<std::size_t> image = images_->IndexAt(point)) {
      *child = Number(static_cast<LONG>(*image + 1));
      return S_OK;
    }
  }
  // Points outside every image, or under a child window, are answered by the standard object.
  const HRESULT result = standard_->accHitTest(x, y, child);
  *child = Renumbered(*child);
  return result;
}

// As a click on the image: a tab shows its page, the back button goes back.
HRESULT ImagesAccessible::accDoDefaultAction(VARIANT child) {
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  const Named named = Resolve(child);
  if (named.kind == Named::Unknown) return E_INVALIDARG;
  if (named.kind != Named::Image) return standard_->accDoDefaultAction(Number(named.standard));
  const Image& image = images_->ImageAt(named.image);
  // Without a declared action or a handler, the image has no action; a hidden or disabled image
  // has one it cannot do now.
  if (image.DefaultAction().empty() || !image.onClick) return DISP_E_MEMBERNOTFOUND;
  if (!Shown(named.image) || !image.Enabled()) return E_FAIL;
  image.onClick();
  return S_OK;
}

HRESULT ImagesAccessible::put_accName(VARIANT /*child*/, BSTR /*name*/) { return E_NOTIMPL; }

HRESULT ImagesAccessible::put_accValue(VARIANT /*child*/, BSTR /*value*/) { return E_NOTIMPL; }

HRESULT ImagesAccessible::Next(ULONG count, VARIANT* children, ULONG* fetched) {
  if (fetched != nullptr) *fetched = 0;
  if (children == nullptr) return E_POINTER;
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  // The whole list is rebuilt on every call, so a change to the images between calls shifts what
  // cursor_ points at.
  std::vector<VARIANT> all = Children();
  ULONG given = 0;
  for (; given < count && cursor_ < all.size(); ++given, ++cursor_) {
    children[given] = all[cursor_];
    // The copied variant now belongs to the caller; emptying the slot keeps the clearing loop
    // below from releasing it.
    all[cursor_] = Nothing();  // handed on with its reference
  }
  for (VARIANT& left : all) ::VariantClear(&left);
  if (fetched != nullptr) *fetched = given;
  // S_FALSE when the list ran out before count was reached, with fetched telling how many were
  // given.
  return given == count ? S_OK : S_FALSE;
}

HRESULT ImagesAccessible::Skip(ULONG count) {
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  LONG total = 0;
  // If this fails, total stays 0 and the cursor moves to 0.
  get_accChildCount(&total);
  const ULONG end = static_cast<ULONG>(total);
  // count > end is tested first, so end - count cannot wrap. With a total of 5, cursor 3 and count
  // 4: 3 > 1, so the cursor stops at 5 and the answer is S_FALSE.
  const bool past = count > end || cursor_ > end - count;
  cursor_ = past ? end : cursor_ + count;
  return past ? S_FALSE : S_OK;
}

HRESULT ImagesAccessible::Reset() {
  if (images_ == nullptr) return RPC_E_DISCONNECTED;
  cursor_ = 0;
  return S_OK;
}

HRESULT ImagesAccessible::Clone(IEnumVARIANT** copy) {
  if (copy != nullptr) *copy = nullptr;
  // Copies of the enumeration are not offered.
  return E_NOTIMPL;
}

HRESULT ImagesAccessible::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = owner_;
  // The window is given even after Disconnect, but the result says the object is gone.
  return images_ != nullptr ? S_OK : RPC_E_DISCONNECTED;
}

HRESULT ImagesAccessible::ContextSensitiveHelp(BOOL /*enter*/) { return E_NOTIMPL; }

}  // namespace muan::win32
