#pragma once

#include <optional>

#include "platform/services.h"
#include "platform/win32/handles.h"

namespace muan::win32 {

// Where the browser panel's navigations go.
class BrowserPanel {
 public:
  virtual ~BrowserPanel() = default;
  virtual void Navigate(const std::string& address) = 0;
};

// The system itself behind every service the assistant uses.
class Win32Services : public Services {
 public:
  // The window that owns message boxes and the pop-up menu, and that EndProgram closes.
  void SetMainWindow(HWND window) { mainWindow_ = window; }
  // The panel that Navigate sends; it must outlive every call of Navigate.
  void SetBrowserPanel(BrowserPanel* panel) { browserPanel_ = panel; }
  // From now until ReleaseTrayAdd, an add of the tray icon is kept and reported as done: the
  // shell call can take a while, and the window need not wait for it to show itself.
  void HoldTrayAdd() { holdingTrayAdd_ = true; }
  // Makes the add that was kept, if any: the shell's answer. Later adds go to the shell at once.
  std::optional<bool> ReleaseTrayAdd();

  Handle GetDesktopWindow() override;
  Handle GetDC(Handle window) override;
  void ReleaseDC(Handle window, Handle dc) override;
  bool GetDeviceGammaRamp(Handle dc, GammaRamp& ramp) override;
  bool SetDeviceGammaRamp(Handle dc, const GammaRamp& ramp) override;
  std::vector<Display> Displays() override;                    // display_services.cpp
  Handle CreateDisplayDC(const std::string& device) override;  // display_services.cpp
  void DeleteDC(Handle dc) override;                           // display_services.cpp
  void StartTimer(unsigned id, int milliseconds) override;     // timer_services.cpp
  void StopTimer(unsigned id) override;                        // timer_services.cpp

  void SendMessage(Handle window, std::uint32_t message, std::uint32_t wParam,
                   std::uint32_t lParam) override;
  void SetSysColor(int index, std::uint32_t colour) override;
  void MakeTopmost(Handle window) override;
  bool ShellNotifyIcon(std::uint32_t message, const TrayData& data) override;
  Handle WindowIcon(Handle window) override;

  std::int64_t TickCount64() override;
  LocalTime Now() override;
  void Beep(int frequency, int milliseconds) override;
  void RunHidden(const std::string& commandLine) override;

  std::string ProgramDirectory() override;
  bool IsOrdinaryFile(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;

  std::optional<std::string> ToFileText(std::string_view utf8) override;
  std::optional<std::string> FromFileText(std::string_view bytes) override;

  void InfoBox(const std::string& text, const std::string& title) override;
  int PopupMenu(const std::vector<std::string>& captions) override;
  void Navigate(const std::string& address) override;
  void EndProgram() override;

 protected:
  // Shell_NotifyIconA itself.
  virtual bool NotifyShell(std::uint32_t message, const TrayData& data);

 private:
  HWND mainWindow_ = nullptr;
  BrowserPanel* browserPanel_ = nullptr;
  UniqueIcon trayIcon_;
  bool holdingTrayAdd_ = false;
  std::optional<TrayData> heldTrayAdd_;
};

}  // namespace muan::win32
