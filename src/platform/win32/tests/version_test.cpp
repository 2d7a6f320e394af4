/*
 * Checks that the test executable, and muan.exe when MUAN_EXE names it, carry the program's
 * version resource. VersionRecord copies a file's whole version block once, then answers queries
 * for Simplified Chinese strings and for the fixed numeric part from that copy. An empty copy
 * means the file has no version block. ExpectTheProgramsRecord compares those answers with the
 * names and the version macros the build defines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "muan_version.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {
namespace {

// The version record of a program file, as Explorer's properties page reads it.
class VersionRecord {
 public:
  explicit VersionRecord(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return;
    data_.resize(size);
    // A failed read leaves no data, so Present reports false and no query reads a partial block.
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
  }
  bool Present() const { return !data_.empty(); }

  // A text of the Simplified Chinese, UTF-16 block.
  std::wstring Text(const wchar_t* name) const {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
    if (!::VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return {};
    // The length includes the terminating NUL, which is dropped: a two-character text gives 3.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
  }
  VS_FIXEDFILEINFO Fixed() const {
    void* value = nullptr;
    UINT length = 0;
    VS_FIXEDFILEINFO fixed{};
    // A block too short to hold the structure leaves every field zero.
    if (::VerQueryValueW(data_.data(), L"\\", &value, &length) && length >= sizeof fixed) {
      fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    }
    return fixed;
  }

 private:
  std::vector<unsigned char> data_;
};

void ExpectTheProgramsRecord(const std::wstring& file) {
  const VersionRecord record(file);
  ASSERT_TRUE(record.Present()) << "no version record in " << Narrow(file);
  EXPECT_EQ(record.Text(L"ProductName"), L"眸安");
  EXPECT_EQ(record.Text(L"CompanyName"), L"岫朗");
  EXPECT_FALSE(record.Text(L"FileDescription").empty());
  EXPECT_EQ(record.Text(L"FileVersion"), Widen(MUAN_VERSION_TEXT));
  EXPECT_EQ(record.Text(L"ProductVersion"), Widen(MUAN_VERSION_TEXT));
  const VS_FIXEDFILEINFO fixed = record.Fixed();
  // MAKELONG puts its second argument in the high word: version 1.2.3 gives 0x00010002 here and
  // 0x00030000 below.
  EXPECT_EQ(fixed.dwFileVersionMS,
            static_cast<DWORD>(MAKELONG(MUAN_VERSION_MINOR, MUAN_VERSION_MAJOR)));
  EXPECT_EQ(fixed.dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, MUAN_VERSION_PATCH)));
  EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
}

// The tests carry the program's resources: the same record, the same icon.
TEST(VersionResource, NamesTheProductTheMakerAndTheBuildsVersion) {
  wchar_t self[MAX_PATH] = {};
  ASSERT_NE(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  ExpectTheProgramsRecord(self);
}

// muan.exe itself, when the test is told where it is.
TEST(VersionResource, TheProgramFileCarriesItAndItsIcon) {
  const char* program = std::getenv("MUAN_EXE");
  if (program == nullptr || *program == '\0') GTEST_SKIP() << "MUAN_EXE is not set";
  const std::wstring file = Widen(program);
  ExpectTheProgramsRecord(file);
  // Loaded as a data file, the program's resources can be searched without running any of its
  // code.
  const HMODULE module = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(::FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
  ::FreeLibrary(module);
}

}  // namespace
}  // namespace muan::win32
