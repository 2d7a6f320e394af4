#include "platform/win32/win32_instance.h"

#include <sddl.h>

#include <memory>
#include <string>

namespace muan::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"MuanAssistant";
// How long a second copy waits for the running one's window to appear and to answer.
constexpr DWORD kAnswerMs = 3000;
constexpr DWORD kLookEveryMs = 100;

// The user's security identifier as text: the same user in every session and on every start.
std::wstring UserSid() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return L"";
  const UniqueHandle owned(token);
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::wstring text;
  if (size == 0) return text;
  auto buffer = std::make_unique<unsigned char[]>(size);
  if (::GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) {
    wchar_t* sid = nullptr;
    if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &sid)) {
      text = sid;
      ::LocalFree(sid);
    }
  }
  return text;
}

}  // namespace

UINT ShowWindowRequestMessage() { return ::RegisterWindowMessageW(L"muan.ShowWindow"); }

bool Win32Instance::ClaimFirst() {
  const std::wstring name = L"Local\\muan-" + UserSid();
  mutex_.reset(::CreateMutexW(nullptr, FALSE, name.c_str()));
  // Without a mutex at all nothing tells another copy apart: this one runs.
  return !mutex_ || ::GetLastError() != ERROR_ALREADY_EXISTS;
}

// The running copy may still be making its window: it is looked for a few seconds. It may take
// the foreground to show itself, which Windows grants only when the copy in front allows it.
InstanceService::Answer Win32Instance::AskRunningCopyToShow() {
  for (DWORD waited = 0; waited < kAnswerMs; waited += kLookEveryMs) {
    if (const HWND window = ::FindWindowW(kWindowClass, nullptr)) {
      DWORD process = 0;
      ::GetWindowThreadProcessId(window, &process);
      ::AllowSetForegroundWindow(process);
      DWORD_PTR result = 0;
      const bool answered =
          ::SendMessageTimeoutW(window, ShowWindowRequestMessage(), 0, 0,
                                SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerMs, &result) != 0;
      return answered ? Answer::Shown : Answer::NoAnswer;
    }
    ::Sleep(kLookEveryMs);
  }
  return Answer::NoAnswer;
}

}  // namespace muan::win32
