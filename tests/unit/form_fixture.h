#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/form1.h"
#include "fake_services.h"

namespace muan::testing {

// Logs what a control shows into the services' log, so that one log holds system calls and
// control changes in the order they happened.
class RecordingPeer : public ControlPeer {
 public:
  RecordingPeer(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}
  void ShowEnabled(bool enabled) override { Add(".Enabled=", enabled ? "1" : "0"); }
  void ShowVisible(bool visible) override { Add(".Visible=", visible ? "1" : "0"); }
  void ShowText(const std::string& text) override { Add(".Text=", text); }
  void ShowValue(int value) override { Add(".Value=", std::to_string(value)); }
  void ShowColour(std::uint32_t colour) override { Add(".Colour=", std::to_string(colour)); }
  void ShowNewItem(const std::string& item) override { Add(".AddItem=", item); }

 private:
  void Add(const char* what, const std::string& value) { log_.push_back(name_ + what + value); }
  std::vector<std::string>& log_;
  std::string name_;
};

class RecordingWindowPeer : public WindowPeer {
 public:
  explicit RecordingWindowPeer(std::vector<std::string>& log) : log_(log) {}
  Handle WindowHandle() override { return kFormWindow; }
  void ShowVisible(bool visible) override {
    log_.push_back(std::string("Form1.Visible=") + (visible ? "1" : "0"));
  }
  void ShowState(WindowState state) override {
    log_.push_back(std::string("Form1.State=") +
                   (state == WindowState::Normal ? "Normal" : "Minimised"));
  }

 private:
  std::vector<std::string>& log_;
};

// A Form1 on fake services, with every control recording into the services' log. The window
// exists (it has a handle) but has not been loaded.
struct FormFixture {
  FakeServices services;
  Form1 form{services};
  RecordingWindowPeer windowPeer{services.log};
  std::vector<std::unique_ptr<RecordingPeer>> peers;

  FormFixture() {
    form.window.AttachPeer(&windowPeer);
    for (Control* control : form.Controls()) {
      peers.push_back(std::make_unique<RecordingPeer>(services.log, control->Name()));
      control->AttachPeer(peers.back().get());
    }
  }

  // Runs the load handler with the log cleared first.
  void Load() {
    services.log.clear();
    form.Form_Load();
  }
};

}  // namespace muan::testing
