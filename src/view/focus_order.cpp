#include "view/focus_order.h"

#include <algorithm>

#include "view/assistant_window.h"

namespace muan {

bool InView(const Control& control) {
  for (const Control* at = &control; at != nullptr; at = at->Container()) {
    if (!at->Visible()) return false;
  }
  return true;
}

bool TakesFocus(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::Frame:
    case ControlKind::BorderlessFrame:
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::WebBrowser:
      return false;
    default:
      return control.Enabled() && InView(control);
  }
}

const Control* NextInFocusOrder(const std::vector<const Control*>& order, const Control* from,
                                bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return nullptr;
  const auto found = std::find(order.begin(), order.end(), from);
  // Outside the order, the walk starts just before the first (just after the last) control.
  std::ptrdiff_t at = found != order.end() ? found - order.begin() : (forward ? count - 1 : 0);
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = (at + (forward ? 1 : count - 1)) % count;
    const Control* candidate = order[static_cast<std::size_t>(at)];
    if (TakesFocus(*candidate)) return candidate;
  }
  return nullptr;
}

const Control* FocusAfterLoss(const std::vector<const Control*>& order, const Control* lost) {
  if (lost != nullptr && InView(*lost)) return NextInFocusOrder(order, lost, true);
  return NextInFocusOrder(order, nullptr, true);
}

// The Tab key's order, first to last. It crosses the containers (the hint box on the Settings
// page comes last but one), so it is kept here rather than taken from the windows' stacking.
// The browser panel keeps its place in the order without being a stop: from inside it, Tab goes
// on to the hint box.
std::vector<const Control*> AssistantWindow::FocusOrder() const {
  return {&lightLevel,
          &volumeLevel,
          &applyLightButton,
          &restoreButton,
          &protectButton,
          &greenBackground,
          &popUpFrequency,
          &halfHourChime,
          &hourChime,
          &chimesOff,
          &armReminderButton,
          &saveButton,
          &fixButton,
          &reminderText,
          &reminderHour,
          &reminderMinute,
          &resetReminderButton,
          &clearReminderButton,
          &helpPanel,
          &hintBox,
          &aboutText};
}

}  // namespace muan
