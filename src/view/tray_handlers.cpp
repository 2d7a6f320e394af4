#include "view/assistant_window.h"
#include "view/window_texts.h"

namespace muan {

// A tray event: `mouseMessage` is the mouse message that happened over the icon. Like a pointer
// move over the window it puts the tabs back; the releases of the left and right buttons act.
void AssistantWindow::TrayEvent(int mouseMessage) {
  ResetTabPictures();
  switch (TrayActionFor(mouseMessage)) {
    case TrayAction::OpenMenu: {
      trayMenu.items[1].checked = parts_.warmth.Warm(CivilTimeOf(parts_.services.clock.Now()));
      trayMenu.items[3].checked = parts_.signIn.Enabled();
      std::vector<MenuEntry> entries;
      for (const MenuItem& item : trayMenu.items) entries.push_back({item.caption, item.checked});
      const std::optional<std::size_t> chosen = parts_.services.tray.PopupMenu(entries);
      if (chosen && *chosen < trayMenu.items.size() && trayMenu.items[*chosen].onClick) {
        trayMenu.items[*chosen].onClick();
      }
      break;
    }
    case TrayAction::ShowWindow:
      ShowAssistant();
      break;
    case TrayAction::None:
      break;
  }
}

bool AssistantWindow::CloseToTray() {
  window.SetState(WindowState::Minimised);
  window.SetVisible(false);
  return true;
}

// The displays get their baselines back before the icon goes, and the program ends at once.
// Nothing is saved: settings are saved only by Save.
void AssistantWindow::ExitProgram() {
  parts_.light.PutBaselinesBack();
  parts_.tray.Remove();
  parts_.hotKeys.Release();
  window.End();
}

void AssistantWindow::ToggleSignInStart() {
  if (!parts_.signIn.Set(!parts_.signIn.Enabled())) {
    parts_.services.notices.InfoBox({kSignInNotWritten, kSignInTitle});
  }
}

}  // namespace muan
