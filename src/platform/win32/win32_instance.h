#pragma once

#include "platform/win32/handles.h"
#include "services/instance.h"

namespace muan::win32 {

// The running copy is known by a named mutex of this user's, held for the whole run, and by its
// window, which a second copy asks to show itself with a registered message.
class Win32Instance final : public InstanceService {
 public:
  bool ClaimFirst() override;
  Answer AskRunningCopyToShow() override;

 private:
  UniqueHandle mutex_;
};

// The registered message a second copy sends the running copy's window: show yourself.
UINT ShowWindowRequestMessage();

}  // namespace muan::win32
