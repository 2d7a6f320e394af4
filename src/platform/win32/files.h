#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan::win32 {

// The full path of the running program, however long.
std::wstring ProgramPath();
// The directory part of a path, without a trailing separator except at a drive's root ("C:\"),
// as the program's directory is reported.
std::wstring DirectoryOf(std::wstring_view path);

// Exists and is neither a directory nor a hidden or system file.
bool IsOrdinaryFile(const std::wstring& path);
// Anything of that name is there, or the system cannot tell: only "not found" answers false.
bool Exists(const std::wstring& path);
// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);
// Writes `bytes` to a new file beside `path` and moves it into its place in one step. On any
// failure the new file is removed, the old one stays as it was, and the result is false.
bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace muan::win32
