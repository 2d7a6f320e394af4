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
};

}  // namespace muan
