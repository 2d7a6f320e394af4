/*
 * Sends navigations to the panel's browser through a three-state machine and keeps at most one
 * address until the browser exists.
 */
#include "help/panel_navigation.h"

#include <utility>

namespace muan {

void PanelNavigation::Request(const std::string& address) {
  switch (state_) {
    case State::NotYetCreated:
      waiting_ = address;
      break;
    case State::Created:
      navigate_(address);
      break;
    // Dropped rather than kept, so a browser created later never receives an address asked for
    // meanwhile.
    case State::Unavailable:
      break;
  }
}

void PanelNavigation::BrowserCreated(Navigator navigate) {
  navigate_ = std::move(navigate);
  state_ = State::Created;
  // The waiting address is cleared before the navigator runs, and the state already reads Created.
  if (std::optional<std::string> address = std::exchange(waiting_, std::nullopt)) {
    navigate_(*address);
  }
}

void PanelNavigation::BrowserUnavailable() {
  state_ = State::Unavailable;
  waiting_.reset();
  navigate_ = nullptr;
}

}  // namespace muan
