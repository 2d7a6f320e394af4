#include "fakes/app_fixture.h"

namespace muan::testing {

void AppFixture::PutSettings(const std::string& line) {
  fake.files.files["se.txt"] = fake.files.ToFileText(line + "\r\n").value();
}

void AppFixture::Start() {
  app.Start();
  fake.events.clear();
}

}  // namespace muan::testing
