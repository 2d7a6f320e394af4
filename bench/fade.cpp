// muan_bench_fade.exe PROGRAM FADE_START_MS: the warm light's cost and speed in the real program.
// Starts PROGRAM (working directory: its own folder; a muan.ini there sets a night by the clock
// whose one-minute fade starts FADE_START_MS after this program starts, at least 20 s after its
// window shows, and a backup `data`), waits for its window, then
// - over a quiet span before the fade: the processor time the program uses while the ramp is
//   watched from here and nothing changes;
// - over the one-minute fade: its processor time, and how often the display's ramp changes as
//   read from here (each step of the fade loads one ramp a display, and every step changes it,
//   so the changes count the loads);
// - "暖色护眼" chosen twice in the tray menu, as a user does: how long until the ramp is back to
//   neutral, and how long until it is fully warm again;
// - the floor: as many ramp loads (each read back) made from here, and their processor time.
// Prints one line: fade_cpu_ms=… fade_steps=… fade_s=… quiet_cpu_ms=… quiet_s=… floor_cpu_ms=…
// off_ms=… warm_ms=… (-1 where the ramp did not get there within 10 s). Exit codes: 0 measured,
// 1 the program failed, 2 usage.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "bench_process.h"

namespace {

using muan_bench::ChildProcess;
using muan_bench::CpuMs;
using muan_bench::FolderOf;
using muan_bench::Stopwatch;

constexpr wchar_t kCaption[] = L"岫朗眸安 beta4";
constexpr UINT kTrayMessage = 0x8001;  // the program's tray callback message
constexpr LPARAM kRightButtonUp = 0x205;
// Green's top word at 3400 K (the black-body factor 0.769), and how near counts as there.
constexpr int kWarmGreenTop = 50392;
constexpr int kNear = 512;
// How often the ramp is read: often enough to see every step (at most four a second).
constexpr DWORD kWatchEveryMs = 50;

struct Ramp {
  WORD words[3][256];
};

bool ReadRamp(Ramp& ramp) {
  const HDC screen = GetDC(nullptr);
  const bool read = GetDeviceGammaRamp(screen, ramp.words) != FALSE;
  ReleaseDC(nullptr, screen);
  return read;
}

int GreenTop() {
  Ramp ramp{};
  return ReadRamp(ramp) ? ramp.words[1][255] : -1;
}

HWND ProgramWindow(DWORD process) {
  for (HWND window = FindWindowW(nullptr, kCaption); window != nullptr;
       window = FindWindowExW(nullptr, window, nullptr, kCaption)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process) return window;
  }
  return nullptr;
}

HWND MenuOf(DWORD process) {
  for (HWND window = FindWindowW(L"#32768", nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, L"#32768", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// 暖色护眼 from the tray menu: the icon's right click, then the item's access key.
bool ChooseWarmInTray(HWND window, DWORD process) {
  PostMessageW(window, kTrayMessage, 0, kRightButtonUp);
  for (int waited = 0; waited < 2000; waited += 10) {
    if (const HWND menu = MenuOf(process)) {
      PostMessageW(menu, WM_CHAR, L'w', 1);
      return true;
    }
    Sleep(10);
  }
  return false;
}

// Milliseconds until green's top word is within reach of `target`; -1 after 10 s.
double MsUntilGreenTop(int target, const Stopwatch& clock) {
  while (clock.ElapsedMs() < 10000) {
    const int top = GreenTop();
    if (top >= 0 && top > target - kNear && top < target + kNear) return clock.ElapsedMs();
    Sleep(5);
  }
  return -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: muan_bench_fade PROGRAM FADE_START_MS\n");
    return 2;
  }
  const std::wstring program = argv[1];
  const double fadeStartMs = std::wcstod(argv[2], nullptr);
  std::wstring commandLine = L"\"" + program + L"\"";
  const std::wstring folder = FolderOf(program);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const Stopwatch clock;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  const ChildProcess child(info.hProcess, info.hThread, info.dwProcessId);
  HWND window = nullptr;
  while ((window = ProgramWindow(child.id())) == nullptr || !IsWindowVisible(window)) {
    if (child.Ended() || clock.ElapsedMs() > 30000) {
      std::fprintf(stderr, "the program's window did not show\n");
      return 1;
    }
    Sleep(10);
  }

  // Watching the ramp costs every program of the session some processor time under Wine, so
  // the program is first watched the same way while nothing changes: the quiet span, from two
  // seconds after its window showed to a moment before the fade.
  Ramp last{};
  const auto watch = [&](double untilMs) {
    int changes = 0;
    ReadRamp(last);
    while (clock.ElapsedMs() < untilMs) {
      Ramp now{};
      if (ReadRamp(now) && std::memcmp(&now, &last, sizeof now) != 0) {
        ++changes;
        last = now;
      }
      Sleep(kWatchEveryMs);
    }
    return changes;
  };
  const double quietFrom = clock.ElapsedMs() + 2000;
  while (clock.ElapsedMs() < quietFrom) Sleep(50);
  const double quietCpuBefore = CpuMs(child.get());
  watch(fadeStartMs - 1000);
  const double quietCpu = CpuMs(child.get()) - quietCpuBefore;
  const double quietSeconds = (clock.ElapsedMs() - quietFrom) / 1000;

  // The fade: from a moment before its start to a moment after its end.
  const double cpuBefore = CpuMs(child.get());
  const double fadeFrom = clock.ElapsedMs();
  const int steps = watch(fadeStartMs + 62000);
  const double cpuAfter = CpuMs(child.get());
  const double fadeSeconds = (clock.ElapsedMs() - fadeFrom) / 1000;

  // By hand from the tray: off, then warm again, each timed from the choice.
  double offMs = -1;
  double warmMs = -1;
  if (ChooseWarmInTray(window, child.id())) {
    const Stopwatch off;
    offMs = MsUntilGreenTop(65535, off);
    Sleep(500);
    if (ChooseWarmInTray(window, child.id())) {
      const Stopwatch warm;
      warmMs = MsUntilGreenTop(kWarmGreenTop, warm);
    }
  }
  // The floor: the same number of ramp loads made from here, each one a little warmer than the
  // last and read back, as the fade's are; what the system itself costs per step.
  double floorMs = -1;
  if (steps > 0) {
    Ramp ramp{};
    ReadRamp(ramp);
    const HDC screen = GetDC(nullptr);
    const double ownBefore = CpuMs(GetCurrentProcess());
    for (int step = 0; step < steps; ++step) {
      for (int i = 0; i < 256; ++i) ramp.words[2][i] = static_cast<WORD>(i * (257 - step % 64));
      SetDeviceGammaRamp(screen, ramp.words);
      Ramp back{};
      GetDeviceGammaRamp(screen, back.words);
    }
    floorMs = CpuMs(GetCurrentProcess()) - ownBefore;
    ReleaseDC(nullptr, screen);
  }
  std::printf(
      "fade_cpu_ms=%.1f fade_steps=%d fade_s=%.1f quiet_cpu_ms=%.1f quiet_s=%.1f "
      "floor_cpu_ms=%.1f off_ms=%.0f warm_ms=%.0f\n",
      cpuAfter - cpuBefore, steps, fadeSeconds, quietCpu, quietSeconds, floorMs, offMs, warmMs);
  return 0;
}
