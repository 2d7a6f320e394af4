#include <gtest/gtest.h>

#include <vector>

#include "fakes/app_fixture.h"
#include "fakes/fake_services.h"
#include "sound/volume.h"

namespace muan::testing {
namespace {

std::vector<VolumeStep> Steps(int count, VolumeStep step) {
  return std::vector<VolumeStep>(static_cast<std::size_t>(count), step);
}

struct VolumeFixture {
  FakeSystem system;
  Volume volume{system};
};

TEST(VolumeSteps, AMoveOfNPositionsSendsFiveNPlusOneStepsInItsDirection) {
  struct Case {
    int from;
    int to;
    std::vector<VolumeStep> steps;
  };
  const Case cases[] = {
      {2, 4, Steps(11, VolumeStep::Up)},  {4, 2, Steps(11, VolumeStep::Down)},
      {0, 5, Steps(26, VolumeStep::Up)},  {5, 0, Steps(26, VolumeStep::Down)},
      {1, 2, Steps(6, VolumeStep::Up)},   {2, 1, Steps(6, VolumeStep::Down)},
      {3, 3, Steps(1, VolumeStep::Down)},  // no move at all still steps down once
  };
  for (const Case& c : cases) {
    VolumeFixture f;
    f.volume.Pressed(c.from);
    f.volume.Moved(c.to);
    EXPECT_EQ(f.system.volumeSteps, c.steps) << c.from << " -> " << c.to;
  }
}

TEST(VolumeSteps, AMoveIsMeasuredFromTheLastPressAndFromZeroBeforeAny) {
  VolumeFixture f;
  f.volume.Moved(4);  // no press yet this run
  EXPECT_EQ(f.system.volumeSteps, Steps(21, VolumeStep::Up));

  f.volume.Pressed(1);
  f.volume.Moved(3);
  f.system.volumeSteps.clear();
  f.volume.Moved(0);  // a keyboard move: still from 1, where the last press found it
  EXPECT_EQ(f.system.volumeSteps, Steps(6, VolumeStep::Down));
}

TEST(VolumeSteps, PushSendsTwentySixStepsUp) {
  VolumeFixture f;
  f.volume.Push();
  EXPECT_EQ(f.system.volumeSteps, Steps(26, VolumeStep::Up));
}

TEST(VolumeSteps, UpAndDownByNothingStillStepOnce) {
  VolumeFixture f;
  f.volume.Down(0);
  f.volume.Up(0);
  EXPECT_EQ(f.system.volumeSteps, (std::vector<VolumeStep>{VolumeStep::Down, VolumeStep::Up}));
}

// The user presses on the volume slider, drags it and lets go.
void Drag(AppFixture& f, int from, int to) {
  f.window.volumeLevel.SetValue(from);
  f.window.volumeLevel.UserPress();
  f.window.volumeLevel.UserMoved(to);
  f.window.volumeLevel.UserChanged();
}

TEST(VolumeSlider, TheUsersMoveStepsTheSystemsVolume) {
  AppFixture f;
  f.Start();
  f.fake.system.volumeSteps.clear();
  Drag(f, 2, 4);
  EXPECT_EQ(f.fake.system.volumeSteps, Steps(11, VolumeStep::Up));

  f.fake.system.volumeSteps.clear();
  Drag(f, 5, 0);
  EXPECT_EQ(f.fake.system.volumeSteps, Steps(26, VolumeStep::Down));

  // A keyboard move without a press: from where the last press found the slider.
  f.fake.system.volumeSteps.clear();
  f.window.volumeLevel.UserMoved(1);
  f.window.volumeLevel.UserChanged();
  EXPECT_EQ(f.fake.system.volumeSteps, Steps(21, VolumeStep::Down));
}

}  // namespace
}  // namespace muan::testing
