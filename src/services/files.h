#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muan {

// The program's own folder and the files in it. Paths are UTF-8 and absolute.
class FileService {
 public:
  virtual ~FileService() = default;

  // The folder that holds the program's executable, as the system reports it.
  virtual std::string ProgramDirectory() = 0;
  // The executable's own full path.
  virtual std::string ProgramPath() = 0;
  // True for an ordinary file: not a directory, not hidden, not a system file.
  virtual bool IsOrdinaryFile(const std::string& path) = 0;
  // True when anything of that name is there, a file of any kind or a directory, and when the
  // system cannot tell: something that cannot be read is not taken for nothing.
  virtual bool Exists(const std::string& path) = 0;
  // The whole file, or nothing when it is missing or cannot be read.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // Writes a new file beside the old one and puts it in the old one's place in one step; on any
  // failure the old file stays as it was and the result is false.
  virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;

  // Text in the files' code page: GB18030 over the system's code page 936, the euro sign as code
  // page 936 has it (base/file_text/file_text.h). Nothing when the input cannot be converted.
  virtual std::optional<std::string> ToFileText(std::string_view utf8) = 0;
  virtual std::optional<std::string> FromFileText(std::string_view bytes) = 0;
};

// Program directory + "\" + name, joined as they are.
inline std::string ProgramFile(FileService& files, std::string_view name) {
  return files.ProgramDirectory() + "\\" + std::string(name);
}

}  // namespace muan
