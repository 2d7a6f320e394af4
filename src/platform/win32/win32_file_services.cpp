/*
 * Win32Services' file calls: each UTF-8 path is widened for the wide file helpers, and file text
 * passes between UTF-8 and GB18030 by way of UTF-16.
 */
#include "platform/win32/files.h"
#include "platform/win32/gb18030_text.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_services.h"

namespace muan::win32 {

std::string Win32Services::ProgramDirectory() { return Narrow(DirectoryOf(ProgramPath())); }

bool Win32Services::IsOrdinaryFile(const std::string& path) {
  return win32::IsOrdinaryFile(Widen(path));
}

std::optional<std::string> Win32Services::ReadFile(const std::string& path) {
  return ReadWholeFile(Widen(path));
}

bool Win32Services::ReplaceFile(const std::string& path, const std::string& bytes) {
  return ReplaceWholeFile(Widen(path), bytes);
}

// Strict widening, so a stray byte or unpaired surrogate in the text gives no file text rather
// than a replacement character written to disk.
std::optional<std::string> Win32Services::ToFileText(std::string_view utf8) {
  const std::optional<std::wstring> wide = WidenStrict(utf8);
  if (!wide) return std::nullopt;
  return ToGb18030(*wide);
}

// Either step can refuse, and either refusal gives std::nullopt, never a partial text.
std::optional<std::string> Win32Services::FromFileText(std::string_view bytes) {
  const std::optional<std::wstring> wide = FromGb18030(bytes);
  if (!wide) return std::nullopt;
  return NarrowStrict(*wide);
}

}  // namespace muan::win32
