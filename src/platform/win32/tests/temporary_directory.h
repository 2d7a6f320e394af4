/*
 * Makes a new directory under the system's temporary path when constructed, named from the process
 * id and a counter, and deletes it with everything inside when destroyed. File builds paths inside
 * it, and Listing reports what it holds, so tests can check which files were created. Copying is
 * deleted so that only one object removes the directory.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

namespace muan::win32 {

// A fresh directory under the system's temporary directory, removed with its files at the end.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    wchar_t base[MAX_PATH + 1];
    ::GetTempPathW(MAX_PATH + 1, base);
    // n counts up until CreateDirectoryW succeeds, so a name already taken is skipped: if
    // muan-test-4242-0 exists, the directory becomes muan-test-4242-1.
    for (unsigned n = 0;; ++n) {
      path_ = std::wstring(base) + L"muan-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
              std::to_wstring(n);
      if (::CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
  }
  ~TemporaryDirectory() { Remove(path_); }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

  // The names of the entries it holds, sorted, separated by "|".
  std::wstring Listing() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
      } while (::FindNextFileW(search, &found));
      ::FindClose(search);
    }
    std::sort(names.begin(), names.end());
    std::wstring listing;
    // The bar goes only between names: {a, b} gives "a|b", and an empty directory gives an empty
    // text.
    for (const std::wstring& name : names) listing += (listing.empty() ? L"" : L"|") + name;
    return listing;
  }

 private:
  static void Remove(const std::wstring& directory) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((directory + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = directory + L"\\" + name;
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          Remove(path);
        } else {
          ::DeleteFileW(path.c_str());
        }
      } while (::FindNextFileW(search, &found));
      ::FindClose(search);
    }
    ::RemoveDirectoryW(directory.c_str());
  }

  std::wstring path_;
};

}  // namespace muan::win32
