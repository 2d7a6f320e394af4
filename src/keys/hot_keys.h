#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/hotkeys.h"

namespace muan {

// The program's global keys: the combinations the user chose, which of them the program holds,
// and which another program held when the program asked for them.
class HotKeys {
 public:
  explicit HotKeys(HotKeyService& service) : service_(service) {}

  // The combinations, a key left out or nothing being off; every key is asked for anew.
  void Use(const std::map<HotKeyId, std::optional<HotKey>>& keys);
  // Asks for every chosen key again: after resume and unlocking the session the system may have
  // let go of them, and one another program held may be free now.
  void RegisterAgain();
  // Lets go of every key (exit).
  void Release();

  // The keys another program holds, in the order of HotKeyId.
  std::vector<HotKeyId> HeldElsewhere() const;
  const std::map<HotKeyId, std::optional<HotKey>>& Chosen() const { return chosen_; }

 private:
  HotKeyService& service_;
  std::map<HotKeyId, std::optional<HotKey>> chosen_;
  std::map<HotKeyId, bool> held_;  // whether the program holds each chosen key
};

}  // namespace muan
