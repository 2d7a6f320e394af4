/*
 * Win32Files' calls widen each UTF-8 path for the wide file helpers and narrow the program's path
 * back to UTF-8, while text conversion goes to the shared file-text routines with a code page 936
 * object made for each call.
 */
#include "platform/win32/win32_files.h"

#include "base/file_text/file_text.h"
#include "platform/win32/files.h"
#include "platform/win32/system_code_page_936.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

// Qualified so that lookup reaches the free function, not this class's own ProgramPath member.
std::string Win32Files::ProgramDirectory() { return Narrow(DirectoryOf(win32::ProgramPath())); }

std::string Win32Files::ProgramPath() { return Narrow(win32::ProgramPath()); }

// The win32:: prefix picks the free function over this member of the same name.
bool Win32Files::IsOrdinaryFile(const std::string& path) {
  return win32::IsOrdinaryFile(Widen(path));
}

bool Win32Files::Exists(const std::string& path) { return win32::Exists(Widen(path)); }

std::optional<std::string> Win32Files::ReadFile(const std::string& path) {
  return ReadWholeFile(Widen(path));
}

bool Win32Files::ReplaceFile(const std::string& path, const std::string& bytes) {
  return ReplaceWholeFile(Widen(path), bytes);
}

std::optional<std::string> Win32Files::ToFileText(std::string_view utf8) {
  // A local code page object, so nothing is kept from one conversion to the next.
  SystemCodePage936 codePage;
  return muan::ToFileText(utf8, codePage);
}

std::optional<std::string> Win32Files::FromFileText(std::string_view bytes) {
  SystemCodePage936 codePage;
  return muan::FromFileText(bytes, codePage);
}

}  // namespace muan::win32
