#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace muan {

enum class WindowState { Normal, Minimised };

// What the top-level window shows; the program's peer drives the real window.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual Handle WindowHandle() = 0;
  virtual void ShowVisible(bool visible) = 0;
  virtual void ShowState(WindowState state) = 0;
};

// The assistant's top-level window: caption, visibility and state.
class FormWindow {
 public:
  FormWindow(std::string caption, int clientWidth, int clientHeight, std::uint32_t background)
      : caption_(std::move(caption)),
        clientWidth_(clientWidth),
        clientHeight_(clientHeight),
        background_(background) {}
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  const std::string& Caption() const { return caption_; }
  int ClientWidth() const { return clientWidth_; }    // twips
  int ClientHeight() const { return clientHeight_; }  // twips
  std::uint32_t Background() const { return background_; }

  // The window's handle, 0 while no window exists.
  Handle WindowHandle() const { return peer_ != nullptr ? peer_->WindowHandle() : 0; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) {
    visible_ = visible;
    if (peer_ != nullptr) peer_->ShowVisible(visible);
  }
  WindowState State() const { return state_; }
  void SetState(WindowState state) {
    state_ = state;
    if (peer_ != nullptr) peer_->ShowState(state);
  }
  void AttachPeer(WindowPeer* peer) { peer_ = peer; }

 private:
  std::string caption_;
  int clientWidth_;
  int clientHeight_;
  std::uint32_t background_;
  bool visible_ = false;
  WindowState state_ = WindowState::Normal;
  WindowPeer* peer_ = nullptr;
};

// A timer that is not displayed; the program's message loop drives onTimer.
struct Timer {
  std::string name;
  int interval = 0;  // milliseconds
  bool enabled = true;
  std::function<void()> onTimer;
};

struct MenuItem {
  std::string name;
  std::string caption;
  std::function<void()> onClick;
};

// A hidden top-level menu, shown only as a pop-up menu.
struct Menu {
  std::string name;
  std::string caption;
  std::vector<MenuItem> items;
};

}  // namespace muan
