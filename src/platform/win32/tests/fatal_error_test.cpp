// A failure inside the standard library ends the program with its report: a message box naming
// the failure, then exit code 1; the displays get their baselines back first. Run against a
// stand-in built as muan.exe is (tests/probe/failure_probe.cpp), named by MUAN_FAILURE_PROBE.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "temporary_directory.h"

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

// The screen's ramp, red words, then green, then blue, as GetDeviceGammaRamp gives it.
using Ramp = std::array<WORD, 3 * 256>;

Ramp ScreenRamp() {
  Ramp ramp{};
  const WindowDC screen(nullptr);
  ::GetDeviceGammaRamp(screen.get(), ramp.data());
  return ramp;
}

void SetScreenRamp(Ramp ramp) {
  const WindowDC screen(nullptr);
  ::SetDeviceGammaRamp(screen.get(), ramp.data());
}

// The identity ramp with each channel's words multiplied by its factor, rounded.
Ramp ScaledIdentity(double red, double green, double blue) {
  Ramp ramp{};
  const double factors[3] = {red, green, blue};
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < 256; ++i) {
      ramp[static_cast<std::size_t>(c * 256 + i)] =
          static_cast<WORD>(std::lround(i * 257 * factors[c]));
    }
  }
  return ramp;
}

// How many words of `actual` are further than `tolerance` levels from `wanted`.
int WordsApart(const Ramp& actual, const Ramp& wanted, int tolerance) {
  int apart = 0;
  for (std::size_t k = 0; k < actual.size(); ++k) {
    if (std::abs(int{actual[k]} - int{wanted[k]}) > tolerance) ++apart;
  }
  return apart;
}

// The screen's ramp back to identity at the test's end, whatever happened.
struct IdentityAtTheEnd {
  IdentityAtTheEnd() = default;
  IdentityAtTheEnd(const IdentityAtTheEnd&) = delete;
  IdentityAtTheEnd& operator=(const IdentityAtTheEnd&) = delete;
  ~IdentityAtTheEnd() { SetScreenRamp(ScaledIdentity(1, 1, 1)); }
};

void WriteFile(const std::wstring& path, const std::string& bytes) {
  std::ofstream(Narrow(path), std::ios::binary) << bytes;
}

// The program fails while the display is warm and dimmed by nothing: the last wish puts the
// baseline back, warmth gone, before the report is shown, and the ramp stays so after the end.
TEST(FatalErrorReport, AFailureWhileWarmLeavesTheDisplayItsBaseline) {
  const char* probe = std::getenv("MUAN_FAILURE_PROBE");
  if (probe == nullptr || *probe == '\0') GTEST_SKIP() << "MUAN_FAILURE_PROBE is not set";
  const IdentityAtTheEnd identityAtTheEnd;
  const Ramp identity = ScaledIdentity(1, 1, 1);
  SetScreenRamp(identity);

  // The program's folder: the probe as muan.exe, its settings, warm light on at 3400 K.
  const TemporaryDirectory folder;
  ASSERT_TRUE(::CopyFileW(Widen(probe).c_str(), folder.File(L"muan.exe").c_str(), FALSE));
  WriteFile(folder.File(L"se.txt"), "0,0,\"120\",0,-1,\"\",\"\",\"\",-1\r\n");
  WriteFile(folder.File(L"muan.ini"), "[warm]\r\nmode = on\r\nnight = 3400\r\nfade = 0\r\n");
  const Probe running(folder.File(L"muan.exe"), L"warm");
  ASSERT_TRUE(running.Started());

  // The published black-body factors of 3400 K; the X server rounds to 256 levels, and the
  // factors as published agree with a careful table to about 0.0005 (33 levels).
  const Ramp warm = ScaledIdentity(1, 0.76888, 0.52427);
  constexpr int kTolerance = 256 + 33;
  int apart = 0;
  for (int waited = 0; waited < 15000; waited += 50) {
    apart = WordsApart(ScreenRamp(), warm, kTolerance);
    if (apart == 0) break;
    ::Sleep(50);
  }
  ASSERT_EQ(apart, 0) << "the display did not turn warm";

  const HWND failure = ::FindWindowW(L"muan_failure_probe", nullptr);
  ASSERT_NE(failure, nullptr);
  ::PostMessageW(failure, WM_APP, 0, 0);
  const HWND box = running.WaitForMessageBox();
  ASSERT_NE(box, nullptr) << "no report; exit code " << running.ExitCode();
  EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)),
            L"运行时错误：basic_string::substr: __pos (which is 4) > this->size() (which is 3)");
  // Given back before the report, while the report is still open.
  EXPECT_EQ(WordsApart(ScreenRamp(), identity, 256), 0);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(running.ExitCode(), 1u);
  EXPECT_EQ(WordsApart(ScreenRamp(), identity, 256), 0);
}

}  // namespace
}  // namespace muan::win32
