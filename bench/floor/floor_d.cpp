// Floor D: floor C with the system's WebBrowser hosted beside its controls and sent to a local
// document (muan.mht in its own folder), through the same hosting code as muan.exe: what any
// program of this kind with an embedded help browser costs.
#include <memory>
#include <string>

#include "floor_window.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/embedded_browser.h"

namespace {

// The document beside the program.
std::wstring LocalDocument() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  folder.erase(folder.find_last_of(L'\\'));
  return folder + L"\\muan.mht";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  HWND window = muan_floor::CreateFloorWindow(instance, L"眸安 基准 D");
  if (window == nullptr) return 1;
  // The panel where muan.exe has its own: the right third of the window, below the tabs.
  HWND panel = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 344, 48,
                               161, 361, window, nullptr, instance, nullptr);
  const muan::win32::OleSession ole;
  std::unique_ptr<muan::win32::EmbeddedBrowser> browser;
  if (ole.Ready() && panel != nullptr) browser = muan::win32::EmbeddedBrowser::Create(panel);
  if (browser) browser->Navigate(LocalDocument());
  return muan_floor::RunFloor();
}
