#include "platform/win32/fatal_error.h"

#include <string>

#include "platform/win32/wide_text.h"

namespace muan::win32 {

void EndOnFailure(const char* what) {
  const std::wstring text = L"运行时错误：" + Widen(what);
  ::MessageBoxW(nullptr, text.c_str(), L"眸安", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ::ExitProcess(1);
}

}  // namespace muan::win32
