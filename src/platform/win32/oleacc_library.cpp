/*
 * Loads oleacc.dll from the system directory only and looks up its two functions once, while being
 * built; StandardClient and Handing then call through those pointers, giving nothing or 0 when a
 * lookup failed. The module is freed along with its holder.
 */
#include "platform/win32/oleacc_library.h"

namespace muan::win32 {

namespace {

template <typename Function>
Function Find(HMODULE module, const char* name) {
  // A failed load makes every lookup null, so each method falls back instead of calling into a
  // missing library.
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace

OleaccLibrary::OleaccLibrary()
    : module_(::LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
      createStandard_(
          Find<decltype(&::CreateStdAccessibleObject)>(module_, "CreateStdAccessibleObject")),
      lresultFrom_(Find<decltype(&::LresultFromObject)>(module_, "LresultFromObject")) {}

OleaccLibrary::~OleaccLibrary() {
  if (module_ != nullptr) ::FreeLibrary(module_);
}

ComPtr<IAccessible> OleaccLibrary::StandardClient(HWND window) const {
  ComPtr<IAccessible> standard;
  if (createStandard_ == nullptr ||
      FAILED(createStandard_(window, OBJID_CLIENT, IID_IAccessible, standard.put_void()))) {
    return {};
  }
  return standard;
}

LRESULT OleaccLibrary::Handing(IAccessible* object, WPARAM wParam) const {
  if (lresultFrom_ == nullptr) return 0;
  const LRESULT answer = lresultFrom_(IID_IAccessible, wParam, object);
  // A failure is a negative HRESULT: the asker is better served by the system's own object.
  return answer > 0 ? answer : 0;
}

}  // namespace muan::win32
