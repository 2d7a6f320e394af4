/*
 * Drives the program on fake services: writes its settings file, starts it with start-up events
 * cleared, and clicks buttons as a user would.
 */
#include "fakes/app_fixture.h"

namespace muan::testing {

void AppFixture::PutSettings(const std::string& line) {
  // value() throws when the text cannot be converted to the files' code page.
  fake.files.files["se.txt"] = fake.files.ToFileText(line + "\r\n").value();
}

void AppFixture::Start() {
  app.Start();
  fake.events.clear();
}

void AppFixture::Click(CommandButton& button) {
  fake.notices.shown.clear();
  button.Click();
}

void AppFixture::ApplyLight(int level) {
  window.lightLevel.SetValue(level);
  Click(window.applyLightButton);
}

}  // namespace muan::testing
