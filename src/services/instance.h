#pragma once

namespace muan {

// The one running copy of the program for this user.
class InstanceService {
 public:
  virtual ~InstanceService() = default;

  // Takes the place of the running copy; false when another copy holds it already.
  virtual bool ClaimFirst() = 0;

  enum class Answer { Shown, NoAnswer };
  // Asks the running copy to show its window; waits a few seconds at most for its answer.
  virtual Answer AskRunningCopyToShow() = 0;
};

}  // namespace muan
