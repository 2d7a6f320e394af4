#pragma once

#include <string>
#include <vector>

namespace muan_driver {

// Which of the program's windows a command is for: the main window ("岫朗眸安 beta4"), or with
// `--window settings` before the command's name the "眸安 更多设置" window.
enum class ProgramWindow { Main, Settings };

// The arguments after the command's name, and the window the command is for.
struct Args {
  std::vector<std::wstring> words;
  ProgramWindow window = ProgramWindow::Main;

  const std::wstring& at(size_t index) const { return words.at(index); }
  const std::wstring& operator[](size_t index) const { return words[index]; }
  size_t size() const { return words.size(); }
  bool empty() const { return words.empty(); }
};

// Each command prints its result on stdout and returns normally, or throws DriverError.
void WaitWindow(const Args& args);
void ShowWindowState(const Args& args);
void ShowControl(const Args& args);
void ShowControls(const Args& args);
void ShowChildren(const Args& args);
void ShowTickCount(const Args& args);
void ShowProcess(const Args& args);

void Click(const Args& args);
void Hover(const Args& args);
void Type(const Args& args);
void Overwrite(const Args& args);
void SetSlider(const Args& args);
void Tick(const Args& args);
void MouseMove(const Args& args);
void TrayEvent(const Args& args);
void PostCommand(const Args& args);
void SendCommand(const Args& args);
void Close(const Args& args);
void Terminate(const Args& args);

void MessageBoxCommand(const Args& args);
void NoMessageBox(const Args& args);
void MenuCommand(const Args& args);

void ShowGamma(const Args& args);
void SetGammaIdentity(const Args& args);
void SetGamma(const Args& args);
void ShowSysColor(const Args& args);
void SetSysColor(const Args& args);

void ShowFocus(const Args& args);
void RemoveTrayIcon(const Args& args);
void ShowTrayIcon(const Args& args);
void ShowMenuOpen(const Args& args);

// Another program in full screen, and the window in front.
void Cover(const Args& args);
void Uncover(const Args& args);
void ShowForeground(const Args& args);

// Files, as another program sees them.
void Hold(const Args& args);
void Hide(const Args& args);
void ShowAttributes(const Args& args);

}  // namespace muan_driver
