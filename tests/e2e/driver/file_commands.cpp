#include <windows.h>

#include <string>

#include "commands.h"
#include "driver_error.h"
#include "handles.h"
#include "text.h"

namespace muan_driver {

namespace {

std::string Describe(const std::wstring& path) {
  return ToUtf8(path) + " (error " + std::to_string(GetLastError()) + ")";
}

}  // namespace

// As another program that keeps a file open and lets no one else open it: on Windows even an
// administrator cannot read such a file, so it stands in for one without read permission.
void Hold(const Args& args) {
  const double seconds = args.size() > 1 ? ParseSeconds(args[1]) : 60;
  // Backup semantics open a directory too.
  const UniqueHandle file(CreateFileW(args[0].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) throw DriverError(kExitFailed, "cannot open " + Describe(args[0]));
  PrintLine(L"held");
  Sleep(static_cast<DWORD>(seconds * 1000));
}

void Hide(const Args& args) {
  const DWORD attributes = GetFileAttributesW(args[0].c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !SetFileAttributesW(args[0].c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
    throw DriverError(kExitFailed, "cannot hide " + Describe(args[0]));
  }
}

void ShowAttributes(const Args& args) {
  const DWORD attributes = GetFileAttributesW(args[0].c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    throw DriverError(kExitFailed, "no attributes for " + Describe(args[0]));
  }
  std::wstring names;
  const struct {
    DWORD flag;
    const wchar_t* name;
  } kNames[] = {{FILE_ATTRIBUTE_DIRECTORY, L"directory"},
                {FILE_ATTRIBUTE_HIDDEN, L"hidden"},
                {FILE_ATTRIBUTE_SYSTEM, L"system"},
                {FILE_ATTRIBUTE_READONLY, L"readonly"}};
  for (const auto& known : kNames) {
    if ((attributes & known.flag) == 0) continue;
    if (!names.empty()) names += L" ";
    names += known.name;
  }
  PrintLine(names.empty() ? L"normal" : names);
}

}  // namespace muan_driver
