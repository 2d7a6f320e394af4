/*
 * Starts the program: parses the command line, lets a copy already running take over, registers
 * the common control classes, builds the services, the assistant and its two windows, then starts
 * the assistant and runs the message loop until the main window is destroyed.
 */
#include "app/assistant.h"
#include "app/start_options.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/main_window.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/settings_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_instance.h"
#include "platform/win32/win32_services.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR commandLine, int /*show*/) {
  const muan::StartOptions options = muan::ParseCommandLine(muan::win32::Narrow(commandLine));
  // A second copy hands over to the running one before it touches anything.
  muan::win32::Win32Instance runningCopy;
  {
    muan::win32::Win32Notices notices;
    // The notices live only in this block, so they are gone before any window exists.
    if (!muan::ThisCopyRuns(runningCopy, notices, options)) return 0;
  }

  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_HOTKEY_CLASS;
  ::InitCommonControlsEx(&controls);

  muan::win32::Win32Services services;
  muan::Assistant assistant(services.services);
  muan::win32::MainWindow window(assistant, services, instance);
  // Made when the user first opens it.
  muan::win32::SettingsWindow settings(assistant.MoreSettingsView(), instance);
  muan::win32::SetLastWish(
      [](void* program) {
        // The lambda captures nothing; the assistant reaches it through the void* argument given
        // below.
        static_cast<muan::Assistant*>(program)->LightControl().PutBaselinesBackAtOnce();
      },
      &assistant);
  // Guarded is the wrapper the window procedure runs each message through, hence the LRESULT this
  // lambda returns.
  muan::win32::Guarded([&] {
    assistant.Start(options);
    return LRESULT{0};
  });
  return muan::win32::RunMessageLoop({&window, &settings});
}
