// What a screen reader is told of the window's pictures, which it cannot see: the tabs as page
// tabs (the one of the page in view selected), the back button as a button, the other pictures
// by their meaning; and the tabs and the button do something when pressed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fakes/app_fixture.h"

namespace muan {
namespace {

using testing::AppFixture;

struct ImageDescriptions : ::testing::Test {
  AppFixture f;
  AssistantWindow& w = f.window;

  std::vector<const Image*> Images() {
    std::vector<const Image*> images;
    for (const Control* control : w.Controls()) {
      if (control->Kind() == ControlKind::Image)
        images.push_back(static_cast<const Image*>(control));
    }
    return images;
  }
  // The selected tabs, by name.
  std::string Selected() {
    std::string selected;
    for (const Image* image : Images()) {
      if (image->Selected()) selected += image->AccessibleName() + " ";
    }
    return selected;
  }
};

TEST_F(ImageDescriptions, EachPictureIsNamedForWhatItIsOrMeans) {
  const struct {
    const Image* image;
    ImageRole role;
    std::string name;
    std::string_view action;
  } cases[] = {
      {&w.settingsTab, ImageRole::PageTab, "设置", "切换"},
      {&w.systemTab, ImageRole::PageTab, "系统", "切换"},
      {&w.helpTab, ImageRole::PageTab, "帮助", "切换"},
      {&w.backButton, ImageRole::PushButton, "返回", "按下"},
      {&w.darkerPicture, ImageRole::Graphic, "调暗", ""},
      {&w.brighterPicture, ImageRole::Graphic, "调亮", ""},
      {&w.quieterPicture, ImageRole::Graphic, "音量减小", ""},
      {&w.louderPicture, ImageRole::Graphic, "音量增大", ""},
      {&w.hintPicture, ImageRole::Graphic, "提示", ""},
      {&w.programPicture, ImageRole::Graphic, "眸安", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.image->Role(), c.role) << c.image->Name();
    EXPECT_EQ(c.image->AccessibleName(), c.name) << c.image->Name();
    EXPECT_EQ(c.image->DefaultAction(), c.action) << c.image->Name();
  }
  EXPECT_EQ(w.backButton.AccessibleName(), w.backButton.ToolTip()) << "read as it is shown";
  EXPECT_EQ(Images().size(), std::size(cases)) << "every picture of the window is named";
}

// A screen reader presses what offers an action: something must happen.
TEST_F(ImageDescriptions, WhatOffersAnActionDoesSomethingWhenPressed) {
  for (const Image* image : Images()) {
    if (image->DefaultAction().empty()) continue;
    EXPECT_TRUE(image->onClick) << image->Name();
  }
  w.helpTab.onClick();
  EXPECT_TRUE(w.helpPage.Visible());
}

TEST_F(ImageDescriptions, TheTabOfThePageInViewIsTheSelectedOne) {
  f.Start();
  EXPECT_EQ(Selected(), "设置 ");
  w.systemTab.onClick();
  EXPECT_EQ(Selected(), "系统 ");
  w.SwitchPage(true);
  EXPECT_EQ(Selected(), "帮助 ");
  w.SwitchPage(true);
  EXPECT_EQ(Selected(), "设置 ");
  w.ShowPage(Page::Help);
  w.ShowAssistant();
  EXPECT_EQ(Selected(), "设置 ");
}

}  // namespace
}  // namespace muan
