#include "platform/win32/win32_registry.h"

#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace muan::win32 {

namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunValue[] = L"muan";
constexpr wchar_t kIcmKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ICM";
constexpr wchar_t kGammaRangeValue[] = L"GdiICMGammaRange";
// How long the elevated change may take before the program stops waiting for it.
constexpr DWORD kElevatedWaitMs = 60000;
// RegGetValue's flag for the 64-bit view (Vista and later), which older headers lack.
constexpr DWORD kSubkey64BitView = 0x00010000;

}  // namespace

std::optional<std::string> Win32Registry::SignInCommand() {
  DWORD bytes = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, text.data(),
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(wcsnlen(text.c_str(), text.size()));
  return Narrow(text);
}

bool Win32Registry::SetSignInCommand(const std::string& commandLine) {
  const std::wstring text = Widen(commandLine);
  return ::RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, REG_SZ, text.c_str(),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) ==
         ERROR_SUCCESS;
}

bool Win32Registry::RemoveSignInCommand() {
  const LSTATUS status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunValue);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// The 64-bit view, which the system reads on 64-bit Windows, also from a 32-bit program.
std::optional<std::uint32_t> Win32Registry::GammaRange() {
  DWORD value = 0;
  DWORD bytes = sizeof value;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kIcmKey, kGammaRangeValue,
                     RRF_RT_REG_DWORD | kSubkey64BitView, nullptr, &value,
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

std::wstring GammaRangeCommand(std::optional<std::uint32_t> range) {
  std::wstring command = L"\"HKLM\\";
  command += kIcmKey;
  command += L"\" /v ";
  command += kGammaRangeValue;
  if (range) {
    // Digits by hand: std::to_wstring would pull the whole wide printf into the program.
    const std::string digits = std::to_string(*range);
    command = L"add " + command + L" /t REG_DWORD /d " + std::wstring(digits.begin(), digits.end());
  } else {
    command = L"delete " + command;
  }
  return command + L" /f /reg:64";
}

// reg.exe of the system, started through the elevation prompt. The command line is made of the
// program's own fixed text and a number: nothing the user typed reaches it.
bool Win32Registry::ChangeGammaRange(std::optional<std::uint32_t> range) {
  wchar_t system[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  const std::wstring program = std::wstring(system) + L"\\reg.exe";
  const std::wstring parameters = GammaRangeCommand(range);
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  run.hwnd = window_;
  run.lpVerb = L"runas";
  run.lpFile = program.c_str();
  run.lpParameters = parameters.c_str();
  run.nShow = SW_HIDE;
  if (!::ShellExecuteExW(&run) || run.hProcess == nullptr) return false;
  const UniqueHandle process(run.hProcess);
  if (::WaitForSingleObject(process.get(), kElevatedWaitMs) != WAIT_OBJECT_0) return false;
  DWORD exitCode = 1;
  return ::GetExitCodeProcess(process.get(), &exitCode) && exitCode == 0;
}

}  // namespace muan::win32
