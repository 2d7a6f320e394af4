// The keyboard in a window of the program other than the main one, one with a default and a
// cancel button as the 更多设置 window has: Enter and Escape press them as in a dialog, the
// default button looks it, and a label's access key gives the focus to the field it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/form_view.h"
#include "controls/text_boxes.h"
#include "platform/win32/backdrop.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/child_windows.h"
#include "platform/win32/drawn_images.h"
#include "platform/win32/handles.h"
#include "platform/win32/keyboard.h"

namespace muan::win32 {
namespace {

TextBoxSettings MultiLine() {
  TextBoxSettings settings;
  settings.multiLine = true;
  settings.verticalScrollBar = true;
  return settings;
}

// A small window with a field and its label, a multi-line box, a list, a check box and three
// buttons, of which 确定 is the default and 取消 the cancel button.
struct SmallForm final : FormView {
  FormWindow window{"小窗", 4800, 3300, 0xFFFFFF};
  Label nameLabel{"FromLabel", nullptr, {120, 180, 900, 180}, "名称(&N):", true};
  TextBox name{"FromTime", nullptr, {1080, 120, 1800, 300}, TextBoxSettings{}};
  ComboBox mode{"WarmMode", nullptr, {3000, 120, 1500, 300}, ""};
  TextBox notes{"DisplaysList", nullptr, {120, 540, 4380, 900}, MultiLine()};
  CheckBox remember{"SignInStart", nullptr, {120, 1560, 1800, 255}, "记住(&R)"};
  CommandButton other{"WidenRange", nullptr, {120, 2400, 1020, 375}, "其他(&T)"};
  CommandButton ok{"OkButton", nullptr, {2280, 2400, 1020, 375}, "确定"};
  CommandButton cancel{"CancelButton", nullptr, {3420, 2400, 1020, 375}, "取消"};
  int oks = 0;
  int cancels = 0;
  int others = 0;

  SmallForm() {
    nameLabel.buddy = &name;
    for (const char* item : {"关闭", "始终开启"}) mode.AddItem(item);
    ok.onClick = [this] { ++oks; };
    cancel.onClick = [this] { ++cancels; };
    other.onClick = [this] { ++others; };
  }
  FormWindow& Form() override { return window; }
  std::vector<Control*> Controls() override {
    return {&nameLabel, &name, &mode, &notes, &remember, &other, &ok, &cancel};
  }
  std::vector<const Control*> FocusOrder() const override {
    return {&name, &mode, &notes, &remember, &other, &ok, &cancel};
  }
  CommandButton* DefaultButton() override { return &ok; }
  CommandButton* CancelButton() override { return &cancel; }
};

constexpr wchar_t kHostClass[] = L"MuanTestFormHost";

// Hosts a view as the program hosts its windows: a window per control in a top-level window,
// the controls' notifications handed to their peers, the keys through Keyboard.
class FormHost {
 public:
  explicit FormHost(FormView& view)
      : class_(WindowClass()),
        surface_(Backdrop::Solid(view.Form().Background())),
        bitmaps_(::GetModuleHandleW(nullptr)) {
    window_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, kHostClass, L"小窗",
                                WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40, 360, 260, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), this);
    images_.emplace(window_, bitmaps_);
    const Scale scale{96, static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))};
    children_.emplace(view, window_, surface_, *images_, bitmaps_, scale);
    keyboard_.emplace(view, window_, *children_);
  }
  ~FormHost() { ::DestroyWindow(window_); }
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  HWND Window() const { return window_; }
  HWND Of(const Control& control) const { return children_->WindowOf(control); }
  Keyboard& Keys() { return *keyboard_; }

 private:
  static WNDCLASSEXW WindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FormHost::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kHostClass;
    return windowClass;
  }
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormHost*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_COMMAND && self->children_) {
      if (ChildPeer* peer = self->children_->Find(reinterpret_cast<HWND>(lParam))) {
        peer->OnCommand(HIWORD(wParam));
        return 0;
      }
    }
    // A multi-line box that sees Escape itself closes its parent, as it would a dialog.
    if (message == WM_CLOSE) return 0;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  RegisteredWindowClass class_;
  Backdrop surface_;
  BitmapCache bitmaps_;
  HWND window_ = nullptr;
  std::optional<DrawnImages> images_;
  std::optional<ChildWindows> children_;
  std::optional<Keyboard> keyboard_;
};

class FormKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ::SetActiveWindow(host.Window());
    ASSERT_EQ(::GetActiveWindow(), host.Window());
    FocusOn(form.name);
  }

  void FocusOn(const Control& control) { ::SetFocus(host.Of(control)); }
  // The key as the message loop takes it from the queue, for the window with the focus.
  bool Press(UINT message, WPARAM key, LPARAM flags = 1) {
    const MSG msg{::GetFocus(), message, key, flags, 0, {0, 0}};
    return host.Keys().Translate(msg);
  }
  bool LooksDefault(const Control& button) const {
    return (::GetWindowLongW(host.Of(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  }
  std::vector<std::string> DefaultLooking() const {
    std::vector<std::string> looking;
    for (const Control* button : {&form.other, &form.ok, &form.cancel}) {
      if (LooksDefault(*button)) looking.push_back(button->Name());
    }
    return looking;
  }
  // The combo box's own field has the focus when the box has it.
  bool Has(const Control& control) const {
    const HWND focus = ::GetFocus();
    const HWND window = host.Of(control);
    return focus == window || ::IsChild(window, focus);
  }

  static constexpr LPARAM kAltDown = static_cast<LPARAM>(KF_ALTDOWN) << 16;
  SmallForm form;
  FormHost host{form};
};

// From a field, a check box or the list Enter presses 确定, where the focus stays; a push button
// with the focus is pressed itself; a multi-line box keeps Enter for its new line.
TEST_F(FormKeys, EnterPressesTheDefaultButtonOrTheButtonWithTheFocus) {
  const struct {
    const Control* focus;
    bool taken;
    int oks, cancels, others;
  } cases[] = {
      {&form.name, true, 1, 0, 0},   {&form.remember, true, 1, 0, 0}, {&form.mode, true, 1, 0, 0},
      {&form.notes, false, 0, 0, 0}, {&form.other, true, 0, 0, 1},    {&form.cancel, true, 0, 1, 0},
      {&form.ok, true, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus->Name());
    form.oks = form.cancels = form.others = 0;
    FocusOn(*c.focus);
    EXPECT_EQ(Press(WM_KEYDOWN, VK_RETURN), c.taken);
    EXPECT_EQ(form.oks, c.oks);
    EXPECT_EQ(form.cancels, c.cancels);
    EXPECT_EQ(form.others, c.others);
    EXPECT_TRUE(Has(*c.focus)) << "the focus stays";
  }
  EXPECT_EQ(form.remember.Value(), 0) << "Enter does not tick the box";

  // A default button that cannot be used is not pressed; the key is still the window's.
  form.ok.SetEnabled(false);
  FocusOn(form.name);
  form.oks = 0;
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_RETURN));
  EXPECT_EQ(form.oks, 0);
}

// Escape presses 取消 from anywhere, the multi-line box included; an open list closes first.
TEST_F(FormKeys, EscapePressesTheCancelButtonUnlessAListIsOpen) {
  for (const Control* focus :
       std::vector<const Control*>{&form.name, &form.notes, &form.remember, &form.ok, &form.mode}) {
    SCOPED_TRACE(focus->Name());
    form.cancels = 0;
    FocusOn(*focus);
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(form.cancels, 1);
    EXPECT_EQ(form.oks, 0);
  }
  EXPECT_TRUE(::IsWindow(host.Window()));

  const HWND combo = host.Of(form.mode);
  FocusOn(form.mode);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ASSERT_TRUE(::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  form.cancels = 0;
  EXPECT_FALSE(Press(WM_KEYDOWN, VK_ESCAPE)) << "the list's own";
  EXPECT_FALSE(Press(WM_KEYDOWN, VK_RETURN)) << "the list's own";
  EXPECT_EQ(form.cancels, 0);
  EXPECT_EQ(form.oks, 0);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);

  form.cancel.SetEnabled(false);
  FocusOn(form.name);
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_ESCAPE));
  EXPECT_EQ(form.cancels, 0);
}

// As in a dialog: the button Enter would press looks the default one, whether the focus came by
// a key or by the pointer.
TEST_F(FormKeys, TheButtonEnterPressesLooksTheDefault) {
  EXPECT_EQ(DefaultLooking(), std::vector<std::string>{"OkButton"});
  // Tab from 其他 reaches 确定, then 取消.
  FocusOn(form.remember);
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
  ASSERT_TRUE(Has(form.other));
  EXPECT_EQ(DefaultLooking(), std::vector<std::string>{"WidenRange"});
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
  EXPECT_TRUE(Press(WM_KEYDOWN, VK_TAB));
  ASSERT_TRUE(Has(form.cancel));
  EXPECT_EQ(DefaultLooking(), std::vector<std::string>{"CancelButton"});
  // A click gives the field the focus: the next message the window sees puts the look back.
  FocusOn(form.name);
  const MSG move{host.Of(form.name), WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
  EXPECT_FALSE(host.Keys().Translate(move));
  EXPECT_EQ(DefaultLooking(), std::vector<std::string>{"OkButton"});
}

// A label's key gives the focus to its field, its text selected; a check box's ticks it.
TEST_F(FormKeys, ALabelsAccessKeyFocusesTheFieldItNames) {
  FocusOn(form.remember);
  ::SetWindowTextW(host.Of(form.name), L"岫朗");
  EXPECT_TRUE(Press(WM_SYSCHAR, 'n', kAltDown));
  EXPECT_TRUE(Has(form.name));
  DWORD start = 1;
  DWORD end = 0;
  ::SendMessageW(host.Of(form.name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);

  EXPECT_TRUE(Press(WM_SYSCHAR, 'R', kAltDown));
  EXPECT_EQ(form.remember.Value(), 1);
  EXPECT_EQ(::SendMessageW(host.Of(form.remember), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(Has(form.remember));

  EXPECT_TRUE(Press(WM_SYSCHAR, 't', kAltDown));
  EXPECT_EQ(form.others, 1);

  // The field disabled: its label's key reaches nothing, and the focus stays.
  form.name.SetEnabled(false);
  FocusOn(form.remember);
  EXPECT_TRUE(Press(WM_SYSCHAR, 'n', kAltDown));
  EXPECT_TRUE(Has(form.remember));
}

}  // namespace
}  // namespace muan::win32

namespace muan::win32 {
namespace {

// Option buttons placed on the window itself, with no frame around them: one group, the first
// of it its start.
struct OptionsOnTheWindow final : FormView {
  FormWindow window{"小窗", 4800, 3300, 0xFFFFFF};
  OptionButton morning{"Option1", nullptr, {120, 120, 1800, 255}, "早上"};
  OptionButton evening{"Option2", nullptr, {120, 480, 1800, 255}, "晚上"};

  FormWindow& Form() override { return window; }
  std::vector<Control*> Controls() override { return {&morning, &evening}; }
  std::vector<const Control*> FocusOrder() const override { return {&morning, &evening}; }
};

TEST(FormOptions, OptionButtonsWithoutAFrameAreOneGroupOnTheWindow) {
  OptionsOnTheWindow form;
  const FormHost host(form);
  const auto style = [&](const Control& control) {
    return ::GetWindowLongW(host.Of(control), GWL_STYLE);
  };
  EXPECT_NE(style(form.morning) & WS_GROUP, 0) << "the first starts the group";
  EXPECT_EQ(style(form.evening) & WS_GROUP, 0);
}

}  // namespace
}  // namespace muan::win32
