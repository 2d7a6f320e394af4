/*
 * Answers questions about paths and reads or replaces whole files. ReplaceWholeFile writes through
 * TemporaryFile: a new file is created beside the target under a name built from the process id
 * and an attempt number. The new file is written in chunks, flushed and then moved over the
 * target. Its destructor deletes the file whenever the move did not happen. ProgramPath doubles
 * its buffer until the module's path fits.
 */
#include "platform/win32/files.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {

namespace {

// Longest path Windows handles, in UTF-16 units, with room for its terminator.
constexpr DWORD kLongestPath = 32768;

// Decimal digits of a number, for temporary names.
std::wstring Decimal(unsigned long number) {
  // Digits are put in front one at a time: for 407 the string goes "7", "07", "407". Zero gives
  // "0" because the body runs once before the test.
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + number % 10));
    number /= 10;
  } while (number != 0);
  return digits;
}

// A file being written beside its final place: removed again unless it was moved there.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& beside) {
    // Up to 100 names are tried. Only "file exists" moves on to the next number; any other error
    // stops at once. For process 1234 beside "a.txt" the first name is "a.txt.1234-0.tmp".
    for (unsigned attempt = 0; attempt < 100 && !file_; ++attempt) {
      path_ = beside + L"." + Decimal(::GetCurrentProcessId()) + L"-" + Decimal(attempt) + L".tmp";
      // CREATE_NEW fails rather than open a file that is already there, and a share mode of 0
      // keeps others out while it is written.
      file_ = FromCreateFile(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file_ && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    // Marks a file this object made, which it must delete unless it is moved.
    created_ = static_cast<bool>(file_);
  }
  ~TemporaryFile() {
    // The handle is closed before the delete, since an open file cannot be removed.
    file_.reset();
    if (created_) ::DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Created() const { return created_; }

  bool WriteAndFlush(std::string_view bytes) {
    while (!bytes.empty()) {
      // At most 1 MiB per call keeps the count within a DWORD for input of any size.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
      DWORD written = 0;
      // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
      if (!::WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
        return false;
      }
      bytes.remove_prefix(written);
    }
    return ::FlushFileBuffers(file_.get()) != FALSE;
  }

  bool MoveTo(const std::wstring& path) {
    // Closed first: the file was opened with no sharing and is moved by name.
    file_.reset();
    if (!::MoveFileExW(path_.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return false;
    }
    // The file now is the target, so the destructor must not delete it.
    created_ = false;
    return true;
  }

 private:
  std::wstring path_;
  UniqueHandle file_;
  bool created_ = false;
};

}  // namespace

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    // The result equals `size` when the path was cut short. A 300-unit path in 260 units doubles
    // the buffer to 520 and then fits.
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), size);
    if (length == 0) return {};
    if (length < size) {
      path.resize(length);
      return path;
    }
    // Once the buffer has reached kLongestPath, a path that still does not fit gives an empty
    // result.
    if (size >= kLongestPath) return {};
    path.resize(std::min<std::size_t>(path.size() * 2, kLongestPath));
  }
}

std::wstring DirectoryOf(std::wstring_view path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring_view::npos) return {};
  std::wstring directory(path.substr(0, separator));
  // "C:\muan.exe" gives "C:", which alone names the drive's current directory, so the backslash is
  // put back to name the root.
  if (!directory.empty() && directory.back() == L':') directory += L'\\';
  return directory;
}

bool IsOrdinaryFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD kNotOrdinary =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & kNotOrdinary) == 0;
}

bool Exists(const std::wstring& path) {
  if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD error = ::GetLastError();
  // Any other error, such as access denied, answers true.
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const UniqueHandle file =
      FromCreateFile(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
    // A successful read of zero bytes marks end of file.
    if (read == 0) return bytes;
    bytes.append(buffer, read);
  }
}

bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes) {
  // Windows refuses to replace a read-only file; Wine would replace it.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  TemporaryFile temporary(path);
  // Each step runs only if the one before succeeded; the destructor of `temporary` removes the new
  // file on every false result.
  return temporary.Created() && temporary.WriteAndFlush(bytes) && temporary.MoveTo(path);
}

}  // namespace muan::win32
