#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/control.h"
#include "picture_checks.h"
#include "pictures/picture.h"
#include "platform/win32/handles.h"
#include "platform/win32/window_messages.h"
#include "platform/win32/windows_api.h"
#include "view/control_table.h"

namespace muan::win32 {

// Where the main window says an image is drawn, as an outside tool asks it.
struct DrawnImagePlace {
  HWND on = nullptr;  // the window that draws it; nothing for no such image
  RECT place{};       // in that window's client area

  int Width() const { return place.right - place.left; }
  int Height() const { return place.bottom - place.top; }
  POINT Centre() const {
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  }
  LPARAM CentreParam() const { return MAKELPARAM(Centre().x, Centre().y); }
};

inline DrawnImagePlace PlaceOfImage(HWND main, const Control& control) {
  const auto ask = [main, id = ControlId(control.Name())](LPARAM part) {
    return ::SendMessageW(main, kImagePlaceMessage, static_cast<WPARAM>(id), part);
  };
  DrawnImagePlace image;
  image.on = reinterpret_cast<HWND>(ask(2));
  const LRESULT topLeft = ask(0);
  const LRESULT bottomRight = ask(1);
  image.place =
      RECT{static_cast<short>(LOWORD(topLeft)), static_cast<short>(HIWORD(topLeft)),
           static_cast<short>(LOWORD(bottomRight)), static_cast<short>(HIWORD(bottomRight))};
  return image;
}

// What a shown window has drawn at `area` of its client area.
inline Picture PixelsShown(HWND window, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const WindowDC source(window);
  const UniqueBitmap copy(::CreateCompatibleBitmap(source.get(), width, height));
  const HDC memory = ::CreateCompatibleDC(source.get());
  {
    const Selected selected(memory, copy.get());
    ::BitBlt(memory, 0, 0, width, height, source.get(), area.left, area.top, SRCCOPY);
  }
  ::DeleteDC(memory);
  return PixelsOf(copy.get());
}

// Whether the shown window shows `bitmap` at the image's place. A window lying over the image
// (the pages lie over the tabs' lowest lines, as any window over what its parent draws) hides
// what lies below its top: those lines are left out.
inline bool ShowsBitmap(const DrawnImagePlace& image, HBITMAP bitmap, HWND over = nullptr) {
  RECT seen = image.place;
  if (over != nullptr && ::GetParent(over) == image.on) {
    RECT cover;
    ::GetWindowRect(over, &cover);
    ::MapWindowPoints(nullptr, image.on, reinterpret_cast<POINT*>(&cover), 2);
    if (seen.left < cover.right && seen.right > cover.left && seen.bottom > cover.top) {
      seen.bottom = cover.top;
    }
  }
  Picture drawing = PixelsOf(bitmap);
  drawing.height = seen.bottom - seen.top;
  drawing.rgb.resize(static_cast<std::size_t>(drawing.width) *
                     static_cast<std::size_t>(drawing.height) * 3);
  return PixelsShown(image.on, seen) == drawing;
}

}  // namespace muan::win32
