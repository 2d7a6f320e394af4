// What a screen reader finds through the system's accessibility interfaces: the tabs, the back
// button and the pictures, which have no window of their own, among the children of the window
// that draws them, with their roles, names, states, places and actions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/com_ptr.h"
#include "platform/win32/oleacc_library.h"
#include "platform/win32/wide_text.h"
#include "program_window.h"

namespace muan::win32 {
namespace {

// The calls a screen reader makes into oleacc.dll, loaded as a reader loads it.
class ScreenReader {
 public:
  ScreenReader()
      : module_(::LoadLibraryW(L"oleacc.dll")),
        fromWindow_(Find<decltype(&::AccessibleObjectFromWindow)>("AccessibleObjectFromWindow")),
        children_(Find<decltype(&::AccessibleChildren)>("AccessibleChildren")) {}
  ~ScreenReader() { ::FreeLibrary(module_); }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // The accessible object of the window's client area, as a reader asks for it.
  ComPtr<IAccessible> ClientOf(HWND window) const {
    ComPtr<IAccessible> client;
    EXPECT_NE(fromWindow_, nullptr);
    if (fromWindow_ == nullptr) return {};
    EXPECT_EQ(fromWindow_(window, OBJID_CLIENT, IID_IAccessible, client.put_void()), S_OK);
    return client;
  }
  // Every child: simple ones by their number, the others as objects; each the caller's to clear.
  std::vector<VARIANT> ChildrenOf(IAccessible& parent) const {
    LONG count = 0;
    EXPECT_EQ(parent.get_accChildCount(&count), S_OK);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    if (count > 0 && children_ != nullptr) {
      EXPECT_EQ(children_(&parent, 0, count, children.data(), &got), S_OK);
    }
    children.resize(static_cast<std::size_t>(got));
    return children;
  }

 private:
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(::GetProcAddress(module_, name)));
  }

  HMODULE module_;
  decltype(&::AccessibleObjectFromWindow) fromWindow_;
  decltype(&::AccessibleChildren) children_;
};

VARIANT Child(LONG id) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// One child of a client area as a reader reads it: a simple one (an image) by its number and
// what the parent tells of it, or a child window.
struct Seen {
  LONG id = 0;            // 0: a child window
  HWND window = nullptr;  // the child window
  std::wstring name;
  LONG role = 0;
  LONG state = 0;
};

std::wstring NameOf(IAccessible& object, LONG id) {
  BSTR name = nullptr;
  if (object.get_accName(Child(id), &name) != S_OK || name == nullptr) return L"";
  std::wstring text(name, ::SysStringLen(name));
  ::SysFreeString(name);
  return text;
}

LONG Number(const VARIANT& value) { return value.vt == VT_I4 ? value.lVal : -1; }

LONG RoleOf(IAccessible& object, LONG id) {
  VARIANT role;
  ::VariantInit(&role);
  return object.get_accRole(Child(id), &role) == S_OK ? Number(role) : -1;
}

LONG StateOf(IAccessible& object, LONG id) {
  VARIANT state;
  ::VariantInit(&state);
  return object.get_accState(Child(id), &state) == S_OK ? Number(state) : -1;
}

std::optional<std::wstring> DefaultActionOf(IAccessible& object, LONG id) {
  BSTR action = nullptr;
  if (object.get_accDefaultAction(Child(id), &action) != S_OK) return std::nullopt;
  std::wstring text(action, ::SysStringLen(action));
  ::SysFreeString(action);
  return text;
}

HWND WindowOfObject(IDispatch* object) {
  ComPtr<IOleWindow> window;
  HWND handle = nullptr;
  if (object != nullptr && SUCCEEDED(object->QueryInterface(IID_IOleWindow, window.put_void()))) {
    window->GetWindow(&handle);
  }
  return handle;
}

class Accessibility : public ProgramWindow {
 protected:
  void SetUp() override {
    ::ShowWindow(mainWindow, SW_SHOW);
    ::UpdateWindow(mainWindow);
  }

  std::vector<Seen> Children(IAccessible& parent) {
    std::vector<Seen> seen;
    for (VARIANT& child : reader.ChildrenOf(parent)) {
      Seen one;
      if (child.vt == VT_I4) {
        one.id = child.lVal;
        one.name = NameOf(parent, one.id);
        one.role = RoleOf(parent, one.id);
        one.state = StateOf(parent, one.id);
      } else if (child.vt == VT_DISPATCH) {
        one.window = WindowOfObject(child.pdispVal);
      }
      ::VariantClear(&child);
      seen.push_back(one);
    }
    return seen;
  }
  // The simple children (the images) alone, as "name role" lines; the selected one marked.
  std::vector<std::wstring> Images(IAccessible& parent) {
    std::vector<std::wstring> images;
    for (const Seen& child : Children(parent)) {
      if (child.id == 0) continue;
      images.push_back(child.name + L" " + std::to_wstring(child.role) +
                       ((child.state & STATE_SYSTEM_SELECTED) != 0 ? L" selected" : L""));
    }
    return images;
  }
  static std::wstring Line(const wchar_t* name, LONG role, bool selected = false) {
    return std::wstring(name) + L" " + std::to_wstring(role) + (selected ? L" selected" : L"");
  }

  ScreenReader reader;
};

TEST_F(Accessibility, TheTabsAndTheBackButtonAreChildrenOfTheWindowsClientArea) {
  const ComPtr<IAccessible> client = reader.ClientOf(mainWindow);
  ASSERT_TRUE(client);
  EXPECT_EQ(Images(*client.get()),
            (std::vector<std::wstring>{
                Line(L"设置", ROLE_SYSTEM_PAGETAB, true), Line(L"系统", ROLE_SYSTEM_PAGETAB),
                Line(L"帮助", ROLE_SYSTEM_PAGETAB), Line(L"返回", ROLE_SYSTEM_PUSHBUTTON)}));
  // The child windows are there too, as the system's own object lists them.
  std::vector<HWND> windows;
  for (const Seen& child : Children(*client.get())) {
    if (child.id == 0) windows.push_back(child.window);
  }
  for (const Control* control : {static_cast<const Control*>(&view.settingsPage),
                                 static_cast<const Control*>(&view.systemPage),
                                 static_cast<const Control*>(&view.uptimeFigure)}) {
    EXPECT_NE(std::find(windows.begin(), windows.end(), Of(*control)), windows.end())
        << control->Name();
  }
  // The window itself keeps its own name and role.
  EXPECT_EQ(NameOf(*client.get(), CHILDID_SELF), Widen(view.window.Caption()));
  EXPECT_EQ(RoleOf(*client.get(), CHILDID_SELF), ROLE_SYSTEM_CLIENT);
}

// A reader's default action is the click: a tab shows its page, which is then the selected one;
// the back button goes back; a picture that means something does nothing.
TEST_F(Accessibility, TheDefaultActionDoesWhatAClickDoes) {
  const ComPtr<IAccessible> client = reader.ClientOf(mainWindow);
  ASSERT_TRUE(client);
  const std::vector<Seen> children = Children(*client.get());
  ASSERT_GE(children.size(), 4u);
  ASSERT_EQ(children[1].name, L"系统");
  EXPECT_EQ(DefaultActionOf(*client.get(), children[1].id), L"切换");
  EXPECT_EQ(client->accDoDefaultAction(Child(children[1].id)), S_OK);
  EXPECT_TRUE(::IsWindowVisible(Of(view.systemPage)));
  EXPECT_FALSE(::IsWindowVisible(Of(view.settingsPage)));
  EXPECT_EQ(Images(*client.get())[1], Line(L"系统", ROLE_SYSTEM_PAGETAB, true));
  EXPECT_EQ(Images(*client.get())[0], Line(L"设置", ROLE_SYSTEM_PAGETAB));

  int backs = 0;
  view.backButton.onClick = [&backs] { ++backs; };
  ASSERT_EQ(children[3].name, L"返回");
  EXPECT_EQ(DefaultActionOf(*client.get(), children[3].id), L"按下");
  EXPECT_EQ(client->accDoDefaultAction(Child(children[3].id)), S_OK);
  EXPECT_EQ(backs, 1);

  view.ShowPage(Page::Settings);
  const ComPtr<IAccessible> hint = reader.ClientOf(Of(view.hintFrame));
  ASSERT_TRUE(hint);
  int hints = 0;
  view.hintPicture.onClick = [&hints] { ++hints; };
  EXPECT_EQ(DefaultActionOf(*hint.get(), 1), std::nullopt);
  EXPECT_EQ(hint->accDoDefaultAction(Child(1)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(hints, 0);
}

// Each image is where it is drawn on the screen, and a point on it is it, unless a window lies
// over it there: the pages cover the tabs' lowest lines.
TEST_F(Accessibility, ImagesAreFoundWhereTheyAreDrawn) {
  const ComPtr<IAccessible> client = reader.ClientOf(mainWindow);
  ASSERT_TRUE(client);
  const struct {
    const Image* image;
    LONG id;
  } images[] = {
      {&view.settingsTab, 1}, {&view.systemTab, 2}, {&view.helpTab, 3}, {&view.backButton, 4}};
  for (const auto& each : images) {
    SCOPED_TRACE(each.image->Name());
    const DrawnImagePlace drawn = PlaceOfImage(mainWindow, *each.image);
    POINT corner{drawn.place.left, drawn.place.top};
    ::ClientToScreen(mainWindow, &corner);
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(client->accLocation(&left, &top, &width, &height, Child(each.id)), S_OK);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(top, corner.y);
    EXPECT_EQ(width, drawn.Width());
    EXPECT_EQ(height, drawn.Height());

    POINT centre = drawn.Centre();
    ::ClientToScreen(mainWindow, &centre);
    VARIANT hit;
    ::VariantInit(&hit);
    EXPECT_EQ(client->accHitTest(centre.x, centre.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, each.id);
    ::VariantClear(&hit);
  }

  // The tab's lowest line lies under the page.
  const DrawnImagePlace tab = PlaceOfImage(mainWindow, view.systemTab);
  POINT covered{tab.Centre().x, tab.place.bottom - 1};
  ::ClientToScreen(mainWindow, &covered);
  ASSERT_EQ(::WindowFromPoint(covered), Of(view.settingsPage));
  VARIANT hit;
  ::VariantInit(&hit);
  client->accHitTest(covered.x, covered.y, &hit);
  EXPECT_TRUE(hit.vt == VT_DISPATCH && WindowOfObject(hit.pdispVal) == Of(view.settingsPage))
      << "the page's, not the tab's";
  ::VariantClear(&hit);

  // The bare background between the tabs is the window's own.
  POINT between{tab.place.right + 2, tab.Centre().y};
  ::ClientToScreen(mainWindow, &between);
  client->accHitTest(between.x, between.y, &hit);
  EXPECT_TRUE(hit.vt == VT_I4 && hit.lVal == CHILDID_SELF);
  ::VariantClear(&hit);
}

// The pictures in the frames are children of their frame's window. Those of a page never shown
// have no window to be found in yet: their frame is made when the page first comes into view.
TEST_F(Accessibility, PicturesAreChildrenOfTheFrameThatDrawsThem) {
  const struct {
    const Control* frame;
    std::vector<std::wstring> images;
  } frames[] = {
      {&view.lightFrame, {Line(L"调暗", ROLE_SYSTEM_GRAPHIC), Line(L"调亮", ROLE_SYSTEM_GRAPHIC)}},
      {&view.soundFrame,
       {Line(L"音量减小", ROLE_SYSTEM_GRAPHIC), Line(L"音量增大", ROLE_SYSTEM_GRAPHIC)}},
      {&view.hintFrame, {Line(L"提示", ROLE_SYSTEM_GRAPHIC)}},
  };
  for (const auto& frame : frames) {
    const ComPtr<IAccessible> client = reader.ClientOf(Of(*frame.frame));
    ASSERT_TRUE(client) << frame.frame->Name();
    EXPECT_EQ(Images(*client.get()), frame.images) << frame.frame->Name();
    EXPECT_EQ(StateOf(*client.get(), 1) & STATE_SYSTEM_INVISIBLE, 0);
  }

  // On a page out of view they are there, and invisible.
  const ComPtr<IAccessible> light = reader.ClientOf(Of(view.lightFrame));
  ASSERT_TRUE(light);
  view.ShowPage(Page::System);
  EXPECT_NE(StateOf(*light.get(), 1) & STATE_SYSTEM_INVISIBLE, 0);

  EXPECT_EQ(WindowOf(mainWindow, view.makerFrame), nullptr) << "the Help page was never shown";
  const ComPtr<IAccessible> helpPage = reader.ClientOf(Of(view.helpPage));
  ASSERT_TRUE(helpPage);
  EXPECT_TRUE(Images(*helpPage.get()).empty());
  view.ShowPage(Page::Help);
  const ComPtr<IAccessible> maker = reader.ClientOf(Of(view.makerFrame));
  ASSERT_TRUE(maker);
  EXPECT_EQ(Images(*maker.get()), std::vector<std::wstring>{Line(L"眸安", ROLE_SYSTEM_GRAPHIC)});
}

// A reader listens for the selection events of the window's client area: a page brought into
// view by a click, by the keyboard or by the program, tells it which tab is selected now, once;
// the same page again, or a frame shown on a page, tells nothing.
struct SelectionEvent {
  HWND window;
  LONG object;
  LONG child;
  bool operator==(const SelectionEvent&) const = default;
};

class SelectionListener {
 public:
  SelectionListener()
      : hook_(::SetWinEventHook(EVENT_OBJECT_SELECTION, EVENT_OBJECT_SELECTION, nullptr, &Heard,
                                ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
    heard_ = &events_;
  }
  ~SelectionListener() {
    if (hook_ != nullptr) ::UnhookWinEvent(hook_);
    heard_ = nullptr;
  }
  SelectionListener(const SelectionListener&) = delete;
  SelectionListener& operator=(const SelectionListener&) = delete;

  bool Listening() const { return hook_ != nullptr; }
  // What was heard since the last call, once the events sent so far have arrived.
  std::vector<SelectionEvent> Take() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    return std::exchange(events_, {});
  }

 private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                             DWORD) {
    if (heard_ != nullptr) heard_->push_back({window, object, child});
  }

  // A win-event callback carries no pointer of its own: the listener of this test.
  static inline std::vector<SelectionEvent>* heard_ = nullptr;
  HWINEVENTHOOK hook_;
  std::vector<SelectionEvent> events_;
};

TEST_F(Accessibility, AReaderHearsWhichPageTabIsSelected) {
  SelectionListener listener;
  ASSERT_TRUE(listener.Listening());
  view.ShowPage(Page::Settings);
  listener.Take();
  const ComPtr<IAccessible> client = reader.ClientOf(mainWindow);
  ASSERT_TRUE(client);
  const auto heardNames = [&] {
    std::vector<std::wstring> names;
    for (const SelectionEvent& event : listener.Take()) {
      EXPECT_EQ(event.window, mainWindow);
      EXPECT_EQ(event.object, OBJID_CLIENT);
      names.push_back(NameOf(*client.get(), event.child));
      EXPECT_NE(StateOf(*client.get(), event.child) & STATE_SYSTEM_SELECTED, 0);
    }
    return names;
  };

  view.ShowPage(Page::System);
  EXPECT_EQ(heardNames(), std::vector<std::wstring>{L"系统"});
  view.SwitchPage(true);
  EXPECT_EQ(heardNames(), std::vector<std::wstring>{L"帮助"});
  EXPECT_EQ(client->accDoDefaultAction(Child(1)), S_OK);
  EXPECT_EQ(heardNames(), std::vector<std::wstring>{L"设置"});

  view.ShowPage(Page::Settings);
  view.hintFrame.SetVisible(false);
  view.hintFrame.SetVisible(true);
  EXPECT_TRUE(heardNames().empty());
}

// A reader may hold the object longer than the window lives: it is told the window is gone.
TEST(AccessibilityAfterTheWindow, AnObjectHeldPastTheWindowAnswersThatItIsGone) {
  ScreenReader reader;
  ComPtr<IAccessible> client;
  {
    QuietProgram program;
    ::ShowWindow(program.window.Window(), SW_SHOW);
    client = reader.ClientOf(program.window.Window());
    ASSERT_TRUE(client);
    EXPECT_EQ(NameOf(*client.get(), 2), L"系统");
  }
  BSTR name = nullptr;
  EXPECT_EQ(client->get_accName(Child(2), &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(client->accDoDefaultAction(Child(2)), RPC_E_DISCONNECTED);
  LONG count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace muan::win32
