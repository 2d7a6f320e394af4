#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace muan {

enum class WindowState { Normal, Minimised };

// What the top-level window shows; the program's peer drives the real window.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void ShowVisible(bool visible) = 0;
  virtual void ShowState(WindowState state) = 0;
  // Above every window that is not topmost itself, without being activated.
  virtual void ShowTopmost() = 0;
  // The window goes, and with it the program.
  virtual void End() = 0;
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
  bool Topmost() const { return topmost_; }
  void MakeTopmost() {
    topmost_ = true;
    if (peer_ != nullptr) peer_->ShowTopmost();
  }
  bool Ended() const { return ended_; }
  // Ends the program at once: the window is destroyed and nothing runs after it.
  void End() {
    ended_ = true;
    if (peer_ != nullptr) peer_->End();
  }
  void AttachPeer(WindowPeer* peer) { peer_ = peer; }

 private:
  std::string caption_;
  int clientWidth_;
  int clientHeight_;
  std::uint32_t background_;
  bool visible_ = false;
  WindowState state_ = WindowState::Normal;
  bool topmost_ = false;
  bool ended_ = false;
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
  bool checked = false;
};

// A hidden top-level menu, shown only as a pop-up menu.
struct Menu {
  std::string name;
  std::string caption;
  std::vector<MenuItem> items;
};

}  // namespace muan
