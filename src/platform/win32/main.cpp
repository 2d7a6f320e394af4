#include "app/assistant.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/main_window.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/win32_services.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
  ::InitCommonControlsEx(&controls);

  muan::win32::Win32Services services;
  muan::Assistant assistant(services.services);
  muan::win32::MainWindow window(assistant, services, instance);
  muan::win32::Guarded([&] {
    assistant.Start();
    return LRESULT{0};
  });
  return muan::win32::RunMessageLoop(window);
}
