#pragma once
#include <cstddef>
#include <optional>

namespace vantorel {

// Answers the heap questions of the commands that take a large buffer. In normal use
// every request fits; tests set a limit to reach the "Not Enough Memory" paths.
class Memory {
 public:
  bool CanAllocate(std::size_t bytes) const { return !limit_ || bytes <= *limit_; }
  std::size_t TotalFree() const { return limit_ ? *limit_ : static_cast<std::size_t>(1) << 30; }
  void SetTestLimit(std::size_t bytes) { limit_ = bytes; }

 private:
  std::optional<std::size_t> limit_;
};

}  // namespace vantorel
