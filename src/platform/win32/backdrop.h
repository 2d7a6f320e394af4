#pragma once

#include "platform/win32/handles.h"

namespace muan::win32 {

// What a surface is painted with: a system colour, which follows the user's colour scheme and
// the program's own changes to it, or a fixed colour.
class Backdrop {
 public:
  static Backdrop System(int colourIndex);
  static Backdrop Solid(COLORREF colour);

  HBRUSH Brush() const;
  COLORREF Colour() const;

 private:
  Backdrop(int colourIndex, COLORREF colour);
  int colourIndex_;
  COLORREF colour_;
  UniqueBrush brush_;
};

}  // namespace muan::win32
