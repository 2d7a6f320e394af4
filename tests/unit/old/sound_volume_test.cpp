/*
 * Checks how Slider2 moves and the other volume calls become volume commands sent to the form
 * window. A move of k positions, counted from the value at the last press, sends 5k+1 commands in
 * the direction of the move, and every command reads the window handle afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace muan {
namespace {

using testing::FormFixture;
using Log = std::vector<std::string>;

const std::string kUp = "SendMessage(form, 793, 197266, 655360)";
const std::string kDown = "SendMessage(form, 793, 197266, 589824)";

// Expected log for one run: `count` copies of a single command line, since each case expects only
// up or only down commands.
Log Commands(int count, const std::string& command) {
  return Log(static_cast<std::size_t>(count), command);
}

// The user presses on the slider, drags it and lets go.
void Drag(FormFixture& f, int from, int to) {
  // The value is set before the log is cleared and the press is made, so the press records `from`
  // as its start and the setup leaves no lines in the compared log.
  f.form.Slider2.SetValue(from);
  f.services.log.clear();
  f.form.Slider2.UserPress();
  f.form.Slider2.UserMoved(to);
  f.form.Slider2.UserChanged();
}

TEST(VolumeStepping, AMoveOfKPositionsSendsFiveKPlusOneCommands) {
  // For example, 2 to 4 is k = 2, giving 5·2+1 = 11 up commands. 3 to 3 is k = 0 and still sends
  // one command, a down one.
  const struct {
    int from;
    int to;
    int count;
    const std::string& command;
  } cases[] = {
      {2, 4, 11, kUp},   {4, 2, 11, kDown}, {0, 5, 26, kUp},
      {5, 0, 26, kDown}, {3, 3, 1, kDown},  {1, 2, 6, kUp},
  };
  for (const auto& c : cases) {
    FormFixture f;
    Drag(f, c.from, c.to);
    EXPECT_EQ(f.services.log, Commands(c.count, c.command)) << c.from << " -> " << c.to;
  }
}

TEST(VolumeStepping, AKeyboardMoveIsMeasuredFromTheLastPress) {
  FormFixture f;
  f.form.Slider2.UserMoved(4);  // 5 -> 4 with no press yet this run: measured from 0
  f.form.Slider2.UserChanged();
  EXPECT_EQ(f.services.log, Commands(21, kUp));

  Drag(f, 1, 3);
  f.services.log.clear();
  f.form.Slider2.UserMoved(0);
  f.form.Slider2.UserChanged();
  EXPECT_EQ(f.services.log, Commands(6, kDown));  // from 1, the value at the press
}

TEST(VolumeStepping, PushSendsTwentySixUpCommands) {
  FormFixture f;
  f.form.sm();
  EXPECT_EQ(f.services.log, Commands(26, kUp));
}

// A handle that changes between commands (the window was recreated) must be followed.
class ChangingWindow : public WindowPeer {
 public:
  // Each read returns a new handle, 500 and then 501, so the log shows which read each command
  // used.
  Handle WindowHandle() override { return 500 + reads++; }
  void ShowVisible(bool) override {}
  void ShowState(WindowState) override {}
  int reads = 0;
};

TEST(VolumeStepping, TheWindowHandleIsReadForEveryCommand) {
  FormFixture f;
  ChangingWindow window;
  f.form.window.AttachPeer(&window);
  f.form.VolumeDown(0);
  f.form.VolumeUp(0);
  EXPECT_EQ(f.services.log, (Log{"SendMessage(500, 793, 197266, 589824)",
                                 "SendMessage(501, 793, 197266, 655360)"}));
}

}  // namespace
}  // namespace muan
