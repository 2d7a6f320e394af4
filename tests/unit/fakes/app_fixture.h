#pragma once

#include <string>
#include <vector>

#include "app/assistant.h"
#include "fakes/fake_services.h"

namespace muan::testing {

// The window as the system shows it: how often it was brought into view, and that it ended.
class FakeWindowPeer : public WindowPeer {
 public:
  explicit FakeWindowPeer(std::vector<std::string>& events) : events_(events) {}
  int shows = 0;  // times it was made visible

  void ShowVisible(bool visible) override {
    if (visible) ++shows;
    events_.push_back(visible ? "window shown" : "window hidden");
  }
  void ShowState(WindowState /*state*/) override {}
  void ShowTopmost() override {}
  void End() override { events_.push_back("window ended"); }

 private:
  std::vector<std::string>& events_;
};

// What the user is told when a display refuses the light on a machine where Windows keeps ramps
// near the identity (GdiICMGammaRange not set, as it is not by default): the likely reason.
inline const std::string kRefusedWhereWindowsLimitsRamps =
    "显示器未接受亮度调整\n可能原因：调节范围受 Windows 限制，可在“更多设置”中扩大调节范围";

// The program on fake services: the application object and its window, not yet started.
struct AppFixture {
  FakeServices fake;
  Assistant app{fake.services};
  AssistantWindow& window = app.Window();
  FakeWindowPeer windowPeer{fake.events};

  AppFixture() { window.window.AttachPeer(&windowPeer); }

  // se.txt holding `line` (UTF-8 here, in the files' code page there), ended by CR LF.
  void PutSettings(const std::string& line);
  // The program starts, with the events of start-up cleared afterwards.
  void Start();
  // A click on the button, with only what that click tells the user among the notices shown.
  void Click(CommandButton& button);
  // The light slider set to `level`, then 确定 clicked, as the user applies a level.
  void ApplyLight(int level);
};

}  // namespace muan::testing
