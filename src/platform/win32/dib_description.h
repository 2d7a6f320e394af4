#pragma once

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// How a device-independent bitmap of `width` × `height` pixels is laid out in memory: rows from
// the top, `bitsPerPixel` a pixel (24: blue, green, red; 32: with a fourth byte), no compression.
inline BITMAPINFO TopDownDib(int width, int height, WORD bitsPerPixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace muan::win32
