#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace muan {

// The icon's description as the program fills it; the Windows side adds the window that hears
// its events and the icon's picture, and hands the shell the tip in the system's ANSI code page.
struct TrayIconRecord {
  std::uint32_t id = 0;
  std::uint32_t flags = 0;            // which of the fields below count (message, icon, tip)
  std::uint32_t callbackMessage = 0;  // the window message that carries the icon's events
  std::string tip;                    // UTF-8

  friend bool operator==(const TrayIconRecord&, const TrayIconRecord&) = default;
};

enum class TrayRequest : std::uint32_t { Add = 0, Modify = 1, Remove = 2 };

// One line of the tray's pop-up menu.
struct MenuEntry {
  std::string caption;
  bool checked = false;
};

// The notification area (the tray) and its menu.
class TrayService {
 public:
  virtual ~TrayService() = default;

  // Adds, changes or removes the icon; the shell's answer.
  virtual bool Notify(TrayRequest request, const TrayIconRecord& record) = 0;
  // Pops the menu up at the pointer; the entry the user chose, nothing when none.
  virtual std::optional<std::size_t> PopupMenu(const std::vector<MenuEntry>& entries) = 0;
};

}  // namespace muan
