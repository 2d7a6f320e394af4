#include "platform/win32/win32_notices.h"

#include "platform/win32/wide_text.h"

namespace muan::win32 {

void Win32Notices::InfoBox(const Notice& notice) {
  ::MessageBoxW(window_, Widen(notice.text).c_str(), Widen(notice.title).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace muan::win32
