#pragma once

#include <string>

namespace muan {

// What the program tells the user.
struct Notice {
  std::string text;
  std::string title;

  friend bool operator==(const Notice&, const Notice&) = default;
};

// Message boxes.
class NoticeService {
 public:
  virtual ~NoticeService() = default;

  // A modal message box with the information icon and one OK button; returns when the user has
  // closed it.
  virtual void InfoBox(const Notice& notice) = 0;
  // A modal question with Yes and No; true for Yes.
  virtual bool Ask(const Notice& question) = 0;
  // A short line shown for a moment near the notification area, taking nothing from the
  // window the user works in; a new one replaces the one shown.
  virtual void Flash(const std::string& text) = 0;
  virtual void HideFlash() = 0;
};

}  // namespace muan
