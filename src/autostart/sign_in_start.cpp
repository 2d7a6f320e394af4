/*
 * Reads and writes the sign-in start value through the registry service and compares the program
 * it names with this copy's path from the file service. ProgramOfCommand takes the program out of
 * the stored command, and SamePath compares it, so a path that differs only in letter case or
 * slash direction still counts as this copy.
 */
#include "autostart/sign_in_start.h"

namespace muan {

namespace {

// Only ASCII letters are folded; any other byte must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The last part of a path, after its last separator.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ProgramOfCommand(const std::string& commandLine) {
  std::size_t start = commandLine.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  if (commandLine[start] == '"') {
    // An opening quote with no closing one takes the rest of the line as the program.
    const std::size_t close = commandLine.find('"', start + 1);
    return commandLine.substr(start + 1,
                              close == std::string::npos ? std::string::npos : close - start - 1);
  }
  const std::size_t end = commandLine.find_first_of(" \t", start);
  return commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool SamePath(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '/' ? '\\' : Lower(a[i]);
    const char y = b[i] == '/' ? '\\' : Lower(b[i]);
    if (x != y) return false;
  }
  return true;
}

std::string SignInStart::CommandForThisCopy() { return "\"" + files_.ProgramPath() + "\" --tray"; }

bool SignInStart::Enabled() {
  const std::optional<std::string> command = registry_.SignInCommand();
  return command && SamePath(ProgramOfCommand(*command), files_.ProgramPath());
}

bool SignInStart::Set(bool enabled) {
  return enabled ? registry_.SetSignInCommand(CommandForThisCopy())
                 : registry_.RemoveSignInCommand();
}

bool SignInStart::RepairAfterAMove() {
  const std::optional<std::string> command = registry_.SignInCommand();
  if (!command) return false;
  const std::string program = ProgramOfCommand(*command);
  if (program.empty() || SamePath(program, files_.ProgramPath())) return false;
  // Only a value whose file name is the program's own and whose file is gone is rewritten; a value
  // naming another program, or a copy still present, stays.
  if (!SamePath(FileNameOf(program), "muan.exe") || files_.Exists(program)) return false;
  return registry_.SetSignInCommand(CommandForThisCopy());
}

}  // namespace muan
