#pragma once

#include <functional>
#include <optional>
#include <string>

namespace muan {

// The browser panel's navigations, whenever its browser comes to exist. The browser is created
// only after the window has first shown, so an address asked for before then waits and is carried
// out once the browser exists; every navigation replaces the page, so only the last address asked
// for waits. A browser that could not be created, or that is gone, carries out nothing.
class PanelNavigation {
 public:
  using Navigator = std::function<void(const std::string& address)>;

  // Carries the address out at once when the browser exists, or keeps it until it does.
  void Request(const std::string& address);
  // The browser exists: the waiting address, if any, goes to `navigate` now, later ones at once.
  void BrowserCreated(Navigator navigate);
  // The browser could not be created, or was closed: nothing waits and nothing is carried out.
  void BrowserUnavailable();

  // The address waiting for the browser.
  const std::optional<std::string>& Waiting() const { return waiting_; }

 private:
  enum class State { NotYetCreated, Created, Unavailable };

  State state_ = State::NotYetCreated;
  std::optional<std::string> waiting_;
  Navigator navigate_;
};

}  // namespace muan
