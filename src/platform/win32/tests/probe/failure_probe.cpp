// Fails on purpose the way muan.exe could: inside a window procedure that the system calls, a
// failure inside the standard library. Built as the program is (its compile flags, its terminate
// handler and the library's failure points), so that the test of the fatal-error report sees what
// a user would. The failure is named by the command line:
//   failure_probe allocation    an allocation larger than memory
//   failure_probe length        a string grown past its largest size
//   failure_probe range         a part of a string asked for past its end
//   failure_probe call          an empty std::function called
//   failure_probe nothrow       an allocation larger than memory that may fail: exit code 3 when
//                               it gives back nothing, as it must
//   failure_probe warm          the program itself, on the real services, started as muan.exe
//                               starts it (muan.ini beside the probe turns warm light on); it
//                               fails as `range` does once told: WM_APP posted to its window of
//                               the class muan_failure_probe, when the display is warm
// Exit code 2: nothing failed.
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/assistant.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/main_window.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/win32_services.h"

namespace {

std::wstring_view Failure() {
  std::wstring_view line = ::GetCommandLineW();
  const auto last = line.find_last_of(L' ');
  return last == std::wstring_view::npos ? std::wstring_view{} : line.substr(last + 1);
}

// Sizes and places come from the command line's length, so that the compiler cannot see them.
void Fail(std::wstring_view failure) {
  const std::size_t unknown = ::GetCommandLineW() != nullptr ? failure.size() : 0;
  if (failure == L"allocation") {
    std::vector<char> memory;
    memory.reserve(memory.max_size() - unknown);
  } else if (failure == L"length") {
    std::string text;
    text.reserve(text.max_size() + unknown);
  } else if (failure == L"range" || failure == L"warm") {
    const std::string text = "abc";
    ::OutputDebugStringA(text.substr(unknown).c_str());
  } else if (failure == L"call") {
    std::function<void()> nothing;
    if (unknown > 0) nothing();
  } else if (failure == L"nothrow") {
    const std::size_t huge = std::vector<char>().max_size() - unknown;
    char* memory = new (std::nothrow) char[huge];
    if (memory == nullptr) ::ExitProcess(3);
    delete[] memory;
  }
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return ::DefWindowProcW(window, message, wParam, lParam);
  return muan::win32::Guarded([] {
    Fail(Failure());
    return LRESULT{0};
  });
}

HWND MakeFailureWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"muan_failure_probe";
  ::RegisterClassExW(&windowClass);
  return ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                           nullptr, instance, nullptr);
}

// The program as wWinMain makes and starts it, its last wish included; the failure comes when the
// failure window is told, from inside the program's message loop.
int RunTheProgram(HINSTANCE instance) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_HOTKEY_CLASS;
  ::InitCommonControlsEx(&controls);

  muan::win32::Win32Services services;
  muan::Assistant assistant(services.services);
  muan::win32::MainWindow window(assistant, services, instance);
  muan::win32::SetLastWish(
      [](void* program) {
        static_cast<muan::Assistant*>(program)->LightControl().PutBaselinesBackAtOnce();
      },
      &assistant);
  muan::win32::Guarded([&] {
    assistant.Start();
    return LRESULT{0};
  });
  MakeFailureWindow(instance);
  muan::win32::RunMessageLoop({&window});
  return 2;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  if (Failure() == L"warm") return RunTheProgram(instance);
  ::SendMessageW(MakeFailureWindow(instance), WM_APP, 0, 0);
  return 2;
}
