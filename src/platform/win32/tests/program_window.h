#pragma once

#include <gtest/gtest.h>

#include "child_search.h"
#include "drawn_image_place.h"
#include "platform/win32/bitmap_cache.h"
#include "platform/win32/dpi.h"
#include "quiet_services.h"

namespace muan::win32 {

// The real window with all its controls around the assistant, whose services touch nothing
// outside the test: the base of the tests that look at the window.
class ProgramWindow : public ::testing::Test {
 protected:
  // The control's own window; a failure when it has none.
  HWND Of(const Control& control) {
    const HWND found = WindowOf(mainWindow, control);
    EXPECT_NE(found, nullptr) << control.Name();
    return found;
  }
  // Whether the shown window shows the picture at the image's place, but for what the Settings
  // page covers.
  bool Shows(const DrawnImagePlace& image, int picture) {
    return ShowsBitmap(image, bitmaps.Get(picture, WindowDpi(mainWindow)), Of(view.settingsPage));
  }
  // Takes the quit message the window's end posts; false when there is none.
  static bool TakeQuitMessage() {
    MSG quit;
    return ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  }

  QuietProgram program;
  QuietServices& services = program.services;
  AssistantWindow& view = program.view;
  const HWND mainWindow = program.window.Window();
  BitmapCache bitmaps{::GetModuleHandleW(nullptr)};
};

}  // namespace muan::win32
