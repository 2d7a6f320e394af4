/*
 * Tests the Win32 file helpers and the UTF-8 file service built on them, each against real files.
 * Each fixture test gets its own TemporaryDirectory, and Write puts raw bytes there through
 * CreateFileW, so the checks don't rest on the code under test. Listing then shows whether a
 * replacement left any temporary file behind. The ProgramDirectory tests need no fixture: they
 * check path splitting and the running test program's own location.
 */
#include "platform/win32/files.h"

#include <gtest/gtest.h>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_files.h"
#include "temporary_directory.h"

namespace muan::win32 {
namespace {

// The ASSERT_TRUE checks in this void helper only return from the helper on failure; the calling
// test goes on and fails later, at its comparisons.
void Write(const std::wstring& path, const std::string& bytes) {
  const UniqueHandle file = FromCreateFile(::CreateFileW(
      path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file);
  DWORD written = 0;
  ASSERT_TRUE(
      ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

// Every byte value, and more than one read's worth of them.
std::string Binary() {
  std::string bytes;
  // Seven shares no factor with 256, so each run of 256 indexes yields every byte once. For
  // example, i = 0..255 covers 0 to 255, each exactly once.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 256);
  return bytes;
}

// Because each test gets a fresh directory, Listing sees only the files that test made.
class Files : public ::testing::Test {
 protected:
  TemporaryDirectory directory;
};

TEST_F(Files, ReadsWholeFilesOrNothing) {
  const std::string bytes = Binary();
  Write(directory.File(L"data"), bytes);
  Write(directory.File(L"empty"), "");
  EXPECT_EQ(ReadWholeFile(directory.File(L"data")), std::optional<std::string>(bytes));
  EXPECT_EQ(ReadWholeFile(directory.File(L"empty")), std::optional<std::string>(""));
  EXPECT_EQ(ReadWholeFile(directory.File(L"missing")), std::nullopt);
  // A directory is not a file: reading it gives nullopt, not an empty string.
  EXPECT_EQ(ReadWholeFile(directory.Path()), std::nullopt);
}

TEST_F(Files, ReplacesInOneStepLeavingNothingBehind) {
  const std::wstring path = directory.File(L"se.txt");
  ASSERT_TRUE(ReplaceWholeFile(path, "first"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("first"));
  const std::string bytes = Binary();
  ASSERT_TRUE(ReplaceWholeFile(path, bytes));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>(bytes));
  // Only se.txt remains after two replacements, so no temporary file outlives a successful
  // replacement.
  EXPECT_EQ(directory.Listing(), L"se.txt");
}

TEST_F(Files, TakesAnotherTemporaryNameWhenOneIsTaken) {
  const std::wstring path = directory.File(L"se.txt");
  // This is the first temporary name the replacement would take (path, process id, "-0.tmp").
  // Taking it beforehand forces another name and proves the occupant is left untouched.
  const std::wstring taken = path + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-0.tmp";
  Write(taken, "someone else's");
  ASSERT_TRUE(ReplaceWholeFile(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("new"));
  EXPECT_EQ(ReadWholeFile(taken), std::optional<std::string>("someone else's"));
}

// A refused replacement keeps the old file as it was and removes its temporary file.
TEST_F(Files, FailedReplacementKeepsTheOldFile) {
  const std::wstring readOnly = directory.File(L"data");
  Write(readOnly, "old");
  ::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(ReplaceWholeFile(readOnly, "new"));
  EXPECT_EQ(ReadWholeFile(readOnly), std::optional<std::string>("old"));

  const std::wstring folder = directory.File(L"folder");
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_FALSE(ReplaceWholeFile(folder, "new"));

  // The parent folder does not exist, so not even the temporary file can be made.
  EXPECT_FALSE(ReplaceWholeFile(directory.File(L"missing\\se.txt"), "new"));
  // None of the three refused replacements leaves a temporary file beside data and folder.
  EXPECT_EQ(directory.Listing(), L"data|folder");
}

TEST_F(Files, OrdinaryFilesAreVisibleNonSystemFiles) {
  struct Case {
    const wchar_t* name;
    DWORD attributes;
    bool ordinary;
  };
  const Case cases[] = {
      {L"plain", FILE_ATTRIBUTE_NORMAL, true},     {L"read-only", FILE_ATTRIBUTE_READONLY, true},
      {L"archived", FILE_ATTRIBUTE_ARCHIVE, true}, {L"hidden", FILE_ATTRIBUTE_HIDDEN, false},
      {L"system", FILE_ATTRIBUTE_SYSTEM, false},
  };
  for (const Case& c : cases) {
    const std::wstring path = directory.File(c.name);
    Write(path, "x");
    ::SetFileAttributesW(path.c_str(), c.attributes);
    EXPECT_EQ(IsOrdinaryFile(path), c.ordinary) << Narrow(c.name);
  }
  EXPECT_FALSE(IsOrdinaryFile(directory.Path()));
  EXPECT_FALSE(IsOrdinaryFile(directory.File(L"missing")));
}

// The program's file service takes its paths in UTF-8: Chinese names reach the same files.
TEST_F(Files, TheFileServiceTakesUtf8Paths) {
  Win32Files files;
  const std::string folder = Narrow(directory.Path());
  const std::string settings = folder + "\\设置.txt";
  EXPECT_FALSE(files.Exists(settings));
  ASSERT_TRUE(files.ReplaceFile(settings, "第一"));
  EXPECT_TRUE(files.Exists(settings));
  EXPECT_TRUE(files.IsOrdinaryFile(settings));
  EXPECT_EQ(files.ReadFile(settings), std::optional<std::string>("第一"));
  EXPECT_EQ(ReadWholeFile(directory.File(L"设置.txt")), std::optional<std::string>("第一"));
  EXPECT_TRUE(files.Exists(folder));
  EXPECT_FALSE(files.IsOrdinaryFile(folder));
  EXPECT_EQ(files.ReadFile(folder + "\\missing"), std::nullopt);
}

TEST(ProgramDirectory, IsTheDirectoryPartAsTheSystemReportsIt) {
  const struct {
    const wchar_t* path;
    const wchar_t* directory;
  } cases[] = {
      {L"C:\\Program Files\\muan\\muan.exe", L"C:\\Program Files\\muan"},
      {L"C:\\muan.exe", L"C:\\"},
      {L"\\\\server\\share\\muan.exe", L"\\\\server\\share"},
      {L"\\\\?\\C:\\muan.exe", L"\\\\?\\C:\\"},
      {L"muan.exe", L""},
  };
  // A root keeps its trailing backslash ("C:\\muan.exe" gives "C:\\"), other directories drop it,
  // and a bare name gives an empty string.
  for (const auto& c : cases) EXPECT_EQ(DirectoryOf(c.path), c.directory) << Narrow(c.path);
}

TEST(ProgramDirectory, HoldsTheRunningProgram) {
  Win32Files files;
  const std::string directory = files.ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_NE(directory.back(), '\\');
  const std::wstring path = ProgramPath();
  // The name is the text after the last backslash, and ProgramFile joins it back onto the program
  // directory.
  const std::string name = Narrow(path.substr(path.find_last_of(L'\\') + 1));
  EXPECT_TRUE(files.IsOrdinaryFile(ProgramFile(files, name)));
}

}  // namespace
}  // namespace muan::win32
