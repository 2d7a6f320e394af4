#include "platform/win32/program_icon.h"

#include "shell/pictures.h"

namespace muan::win32 {

namespace {

using LoadIconWithScaleDownFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// Only the common controls of version 6, which the program's manifest asks for, have it.
LoadIconWithScaleDownFunction ScaleDownLoader() {
  const HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
  if (controls == nullptr) return nullptr;
  // Through void (*)() so that the compiler accepts the cast between function types.
  return reinterpret_cast<LoadIconWithScaleDownFunction>(
      reinterpret_cast<void (*)()>(::GetProcAddress(controls, "LoadIconWithScaleDown")));
}

}  // namespace

UniqueIcon LoadProgramIcon(HINSTANCE instance, int side) {
  const auto loadScaledDown = ScaleDownLoader();
  HICON icon = nullptr;
  if (loadScaledDown != nullptr &&
      SUCCEEDED(loadScaledDown(instance, MAKEINTRESOURCEW(kProgramIcon), side, side, &icon))) {
    return UniqueIcon(icon);
  }
  // Not shared: a shared icon is one size for every later request.
  return UniqueIcon(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon),
                                                    IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
}

}  // namespace muan::win32
