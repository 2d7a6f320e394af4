// A failure inside the standard library ends the program with its report: a message box naming
// the failure, then exit code 1. Run against a stand-in built as muan.exe is
// (tests/probe/failure_probe.cpp), named by MUAN_FAILURE_PROBE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace muan::win32 {
namespace {

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK MatchMessageBox(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (process != search->process || std::wstring(name) != L"#32770" || !::IsWindowVisible(window)) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  ::GetWindowTextW(window, text, 1024);
  return text;
}

// The running probe; ended at the test's end whatever happened.
class Probe {
 public:
  explicit Probe(const std::wstring& program, const std::wstring& failure) {
    std::wstring line = L"\"" + program + L"\" " + failure;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &started)) {
      process_ = UniqueHandle(started.hProcess);
      ::CloseHandle(started.hThread);
      id_ = started.dwProcessId;
    }
  }
  ~Probe() {
    if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
      ::TerminateProcess(process_.get(), 99);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  bool Started() const { return static_cast<bool>(process_); }

  // Its message box, once shown; nothing if it ends or 20 s pass first.
  HWND WaitForMessageBox() const {
    for (int waited = 0; waited < 20000; waited += 50) {
      Search search{id_, nullptr};
      ::EnumWindows(&MatchMessageBox, reinterpret_cast<LPARAM>(&search));
      if (search.found != nullptr) return search.found;
      if (::WaitForSingleObject(process_.get(), 50) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
  }

  // Its exit code once it has ended by itself, or STILL_ACTIVE after 20 s.
  DWORD ExitCode() const {
    ::WaitForSingleObject(process_.get(), 20000);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(process_.get(), &code);
    return code;
  }

 private:
  UniqueHandle process_;
  DWORD id_ = 0;
};

TEST(FatalErrorReport, AFailureInsideTheLibraryIsReportedAndEndsTheProgram) {
  const char* probe = std::getenv("MUAN_FAILURE_PROBE");
  if (probe == nullptr || *probe == '\0') GTEST_SKIP() << "MUAN_FAILURE_PROBE is not set";

  const struct {
    const wchar_t* failure;
    const wchar_t* text;
  } cases[] = {
      {L"allocation", L"运行时错误：std::bad_alloc"},
      {L"length", L"运行时错误：basic_string::_M_create"},
      {L"range",
       L"运行时错误：basic_string::substr: __pos (which is 5) > this->size() (which is 3)"},
      {L"call", L"运行时错误：bad_function_call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.failure));
    const Probe running(Widen(probe), c.failure);
    ASSERT_TRUE(running.Started());
    const HWND box = running.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no report; exit code " << running.ExitCode();
    EXPECT_EQ(TextOf(box), L"眸安");
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), c.text);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(running.ExitCode(), 1u);
  }
}

// An allocation that may fail (the browser panel's objects) gives back nothing, and the program
// goes on.
TEST(FatalErrorReport, AnAllocationThatMayFailGivesBackNothing) {
  const char* probe = std::getenv("MUAN_FAILURE_PROBE");
  if (probe == nullptr || *probe == '\0') GTEST_SKIP() << "MUAN_FAILURE_PROBE is not set";
  const Probe running(Widen(probe), L"nothrow");
  ASSERT_TRUE(running.Started());
  EXPECT_EQ(running.WaitForMessageBox(), nullptr);
  EXPECT_EQ(running.ExitCode(), 3u);
}

}  // namespace
}  // namespace muan::win32
