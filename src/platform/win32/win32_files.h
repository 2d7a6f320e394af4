#pragma once

#include "services/files.h"

namespace muan::win32 {

// The program's folder through the file system; text in the system's code page 936 with the
// program's own GB18030 conversion.
class Win32Files final : public FileService {
 public:
  std::string ProgramDirectory() override;
  std::string ProgramPath() override;
  bool IsOrdinaryFile(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;
  std::optional<std::string> ToFileText(std::string_view utf8) override;
  std::optional<std::string> FromFileText(std::string_view bytes) override;
};

}  // namespace muan::win32
