// muan_bench_measure.exe [--complete] CAPTION PROGRAM [SETTLE_MS [IDLE_S]]: starts PROGRAM (working
// directory: its own folder), times how long until a visible top-level window of that process
// carries CAPTION (and how much processor time the process used by then), then how long until its
// message loop first waits for input; with --complete, also how long until the work done after
// the first drawing is done too: the browser panel holds the browser control and the tray icon is
// in the notification area (complete_ms, -1 when that does not come within 10 s); after SETTLE_MS
// more (default 500) reads the process's working set and private bytes; then, when IDLE_S is
// given, 2.5 s later (after the warm light's start-up fade) how much processor time (user +
// kernel) the process uses while it idles for IDLE_S seconds;
// ends it and prints one line:
//   startup_ms=… startup_cpu_ms=… idle_ms=… [complete_ms=…] working_set_kb=… private_kb=…
//   private_usage_kb=… [idle_cpu_ms=…]
// private_kb is the committed private memory found by walking the address space;
// private_usage_kb is what GetProcessMemoryInfo calls PrivateUsage.
// Exit codes: 0 measured, 1 the program failed to start or show its window, 2 usage.
#include <windows.h>
// psapi.h needs the types from windows.h first.
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "bench_process.h"
#include "view/control_table.h"

namespace {

using muan_bench::ChildProcess;
using muan_bench::CpuMs;
using muan_bench::FolderOf;
using muan_bench::Stopwatch;

constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kIdleTimeoutMs = 10000;
constexpr DWORD kWarmStartFadeMs = 2500;  // the short fade after start-up, and a margin
constexpr DWORD kCompleteTimeoutMs = 10000;

struct WindowSearch {
  DWORD process_id;
  const wchar_t* caption;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<WindowSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process_id || !IsWindowVisible(window)) return TRUE;
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  if (std::wcscmp(text, search->caption) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// The process's visible window with the caption, or nothing.
HWND VisibleWindow(DWORD process_id, const wchar_t* caption) {
  WindowSearch search{process_id, caption, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The browser panel holds the browser control (a window of its own inside the panel).
bool BrowserInPlace(HWND main) {
  const HWND panel = GetDlgItem(main, muan::ControlId("WebBrowser1"));
  return panel != nullptr && GetWindow(panel, GW_CHILD) != nullptr;
}

// The shell holds the program's icon: a modify that changes nothing succeeds only for an icon
// it holds.
bool TrayIconThere(HWND main) {
  NOTIFYICONDATAW icon{};
  icon.cbSize = NOTIFYICONDATAW_V1_SIZE;
  icon.hWnd = main;
  icon.uID = 0;
  return Shell_NotifyIconW(NIM_MODIFY, &icon) != FALSE;
}

// Committed memory that belongs to the process alone (heaps, stacks, written copies of image
// pages): what Windows counts as private bytes. Wine's GetProcessMemoryInfo gives 0 for it
// there, so the address space is walked instead.
unsigned long long PrivateCommittedBytes(HANDLE process) {
  unsigned long long total = 0;
  MEMORY_BASIC_INFORMATION region{};
  const char* address = nullptr;
  while (VirtualQueryEx(process, address, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (next <= address) break;
    address = next;
  }
  return total;
}

int Measure(bool complete, const wchar_t* caption, const std::wstring& program, DWORD settle_ms,
            DWORD idle_seconds) {
  std::wstring command_line = L"\"" + program + L"\"";
  const std::wstring folder = FolderOf(program);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};

  const Stopwatch clock;
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  const ChildProcess child(info.hProcess, info.hThread, info.dwProcessId);

  HWND window = nullptr;
  while ((window = VisibleWindow(child.id(), caption)) == nullptr) {
    if (child.Ended()) {
      std::fprintf(stderr, "the program ended before its window was visible\n");
      return 1;
    }
    if (clock.ElapsedMs() > kWindowTimeoutMs) {
      std::fprintf(stderr, "no visible window with that caption within %lu ms\n", kWindowTimeoutMs);
      return 1;
    }
    Sleep(1);
  }
  const double startup_ms = clock.ElapsedMs();
  const double startup_cpu_ms = CpuMs(child.get());
  const bool idle = WaitForInputIdle(child.get(), kIdleTimeoutMs) == 0;
  const double idle_ms = idle ? clock.ElapsedMs() : -1.0;
  double complete_ms = -1.0;
  if (complete) {
    while (clock.ElapsedMs() - startup_ms < kCompleteTimeoutMs && !child.Ended()) {
      if (BrowserInPlace(window) && TrayIconThere(window)) {
        complete_ms = clock.ElapsedMs();
        break;
      }
      Sleep(1);
    }
  }

  Sleep(settle_ms);
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(child.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                            sizeof memory)) {
    std::fprintf(stderr, "cannot read the program's memory (error %lu)\n", GetLastError());
    return 1;
  }
  std::printf("startup_ms=%.1f startup_cpu_ms=%.1f idle_ms=%.1f ", startup_ms, startup_cpu_ms,
              idle_ms);
  if (complete) std::printf("complete_ms=%.1f ", complete_ms);
  std::printf(
      "working_set_kb=%llu private_kb=%llu "
      "private_usage_kb=%llu",
      static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
      PrivateCommittedBytes(child.get()) / 1024,
      static_cast<unsigned long long>(memory.PrivateUsage / 1024));
  if (idle_seconds > 0) {
    // The idle span starts once the warm light's short fade after start-up (2 s) is over: what
    // is measured is the program between fades.
    Sleep(kWarmStartFadeMs);
    const double before = CpuMs(child.get());
    Sleep(idle_seconds * 1000);
    const double after = CpuMs(child.get());
    std::printf(" idle_cpu_ms=%.1f", before < 0 || after < 0 ? -1.0 : after - before);
  }
  std::printf("\n");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool complete = argc > 1 && std::wcscmp(argv[1], L"--complete") == 0;
  if (complete) {
    --argc;
    ++argv;
  }
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: muan_bench_measure [--complete] CAPTION PROGRAM [SETTLE_MS [IDLE_S]]\n");
    return 2;
  }
  const DWORD settle_ms = argc >= 4 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 500;
  const DWORD idle_seconds = argc == 5 ? static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10)) : 0;
  return Measure(complete, argv[1], argv[2], settle_ms, idle_seconds);
}
