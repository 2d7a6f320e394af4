#pragma once

#include <vector>

#include "controls/control.h"

namespace muan {

// Whether the control and every container it lies in are shown: a control on a hidden page is
// out of view whatever its own flag says.
bool InView(const Control& control);

// Whether the user can give the control the keyboard focus: a kind that takes it (frames, labels,
// images and the browser panel's place do not), enabled and in view.
bool TakesFocus(const Control& control);

// Where the Tab key moves the focus from `from`: the next control of `order` that takes the
// focus (the one before it for Shift+Tab), wrapping around at either end. From nothing, or from a
// control outside the order, it is the first (the last) that takes it. Nothing when none does.
const Control* NextInFocusOrder(const std::vector<const Control*>& order, const Control* from,
                                bool forward);

// Where the focus goes when `lost`, which had it, can no longer keep it: a control disabled in
// place hands it on to the next one, as Tab would; one that went out of view (its page was
// switched away) hands it to the first control now in view. From nothing: the first.
const Control* FocusAfterLoss(const std::vector<const Control*>& order, const Control* lost);

}  // namespace muan
