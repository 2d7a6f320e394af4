#include "platform/win32/edit_peers.h"

#include <algorithm>

#include "platform/win32/dpi.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

DWORD EditStyle(const TextBoxSettings& settings) {
  DWORD style = WS_TABSTOP | WS_GROUP;
  if (settings.multiLine) {
    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  } else {
    style |= ES_AUTOHSCROLL;
  }
  if (settings.verticalScrollBar) style |= WS_VSCROLL;
  if (settings.readOnly) style |= ES_READONLY;
  if (settings.centred) style |= ES_CENTER;
  return style;
}

// Rows of the drop-down list below the combo box's own field; a list to choose from shows more of
// its items at once.
constexpr int kListRows = 4;
constexpr int kChoiceRows = 8;

// Where the caret goes when the program corrects the user's typing: where it was, less what the
// correction took out.
DWORD CaretAfter(DWORD caret, int lengthBefore, int lengthAfter) {
  const auto removed = static_cast<DWORD>(std::max(lengthBefore - lengthAfter, 0));
  return std::min(static_cast<DWORD>(std::max(lengthAfter, 0)),
                  caret > removed ? caret - removed : 0);
}

}  // namespace

TextBoxPeer::TextBoxPeer(TextBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(box, backdrop), box_(box) {
  const TextBoxSettings& settings = box.Settings();
  CreateWindowFor(parent, scale, WC_EDITW, Widen(box.Text()), EditStyle(settings),
                  settings.border ? WS_EX_CLIENTEDGE : 0);
  if (settings.maxLength > 0) ::SendMessageW(window_, EM_LIMITTEXT, settings.maxLength, 0);
  if (settings.multiLine) ::SetWindowSubclass(window_, &TextBoxPeer::Subclass, 0, 0);
}

TextBoxPeer::~TextBoxPeer() {
  if (::IsWindow(window_)) ::RemoveWindowSubclass(window_, &TextBoxPeer::Subclass, 0);
}

LRESULT CALLBACK TextBoxPeer::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR /*id*/, DWORD_PTR /*self*/) {
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(window, &TextBoxPeer::Subclass, 0);
  LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_GETDLGCODE && wParam == VK_TAB) result &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
  return result;
}

void TextBoxPeer::ShowText(const std::string& text) {
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  const int before = ::GetWindowTextLengthW(window_);
  ChildPeer::ShowText(text);
  const DWORD caret = CaretAfter(end, before, ::GetWindowTextLengthW(window_));
  ::SendMessageW(window_, EM_SETSEL, caret, caret);
}

void TextBoxPeer::OnCommand(UINT code) {
  if (code == EN_CHANGE && !Applying()) box_.UserEdited(Narrow(WindowText()));
}

// A read-only box keeps the window colour of text boxes, not the grey of static text.
HBRUSH TextBoxPeer::OnColour(HDC dc) {
  if (!box_.Settings().readOnly || !::IsWindowEnabled(window_)) return nullptr;
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
  return ::GetSysColorBrush(COLOR_WINDOW);
}

ComboBoxPeer::ComboBoxPeer(ComboBox& box, HWND parent, const Backdrop& backdrop, const Scale& scale)
    : ChildPeer(box, backdrop), box_(box) {
  const DWORD kind = box.ChoiceOnly() ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL;
  CreateWindowFor(parent, scale, WC_COMBOBOXW, L"", kind | WS_VSCROLL | WS_TABSTOP | WS_GROUP);
  for (const std::string& item : box.Items()) ShowNewItem(item);
  ShowText(box.Text());
}

void ComboBoxPeer::ShowText(const std::string& text) {
  if (box_.ChoiceOnly()) {
    // A list without a field of its own shows the chosen item, or nothing for another text.
    const std::wstring wide = Widen(text);
    const LRESULT index = ::SendMessageW(window_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(wide.c_str()));
    ::SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return;
  }
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(window_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  const int before = ::GetWindowTextLengthW(window_);
  ChildPeer::ShowText(text);
  const DWORD caret = CaretAfter(end, before, ::GetWindowTextLengthW(window_));
  ::SendMessageW(window_, CB_SETEDITSEL, 0, MAKELPARAM(caret, caret));
}

void ComboBoxPeer::ShowNewItem(const std::string& item) {
  const std::wstring wide = Widen(item);
  ::SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void ComboBoxPeer::OnCommand(UINT code) {
  if (Applying()) return;
  if (code == CBN_EDITCHANGE) {
    box_.UserEdited(Narrow(WindowText()));
  } else if (code == CBN_SELCHANGE) {
    // The field still shows the old text: the new one is the chosen item's.
    const auto index = static_cast<WPARAM>(::SendMessageW(window_, CB_GETCURSEL, 0, 0));
    const LRESULT length = ::SendMessageW(window_, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return;
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(window_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    box_.UserEdited(Narrow(item));
  }
}

// The window's height takes in the drop-down list; the field itself follows the font.
void ComboBoxPeer::Fit(UINT dpi) {
  const Place& place = control_.Placement();
  const int field = TwipsToPixels(place.height, dpi);
  const int rows = box_.ChoiceOnly() ? kChoiceRows : kListRows;
  ::SetWindowPos(window_, nullptr, 0, 0, TwipsToPixels(place.width, dpi), field * (1 + rows),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace muan::win32
