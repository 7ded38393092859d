// Outside launches and downloads: each must come from an action of the reader (a click or a
// key that the web engine counts as the reader's own, never a page's script alone), and only a
// few may follow one another, whatever a page does.
#pragma once
#include <chrono>
#include <cstddef>
#include <deque>

namespace alv {

class ActionGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kBurst = 5;            // at most this many ...
  static constexpr std::chrono::seconds kPeriod{10};  // ... in any such period

  // Whether one may go ahead now; `reader_action`: the engine reports an action of the reader.
  bool allow(Clock::time_point at, bool reader_action) {
    while (!granted_.empty() && at - granted_.front() >= kPeriod) granted_.pop_front();
    if (!reader_action || granted_.size() >= kBurst) return false;
    granted_.push_back(at);
    return true;
  }

 private:
  std::deque<Clock::time_point> granted_;
};

}  // namespace alv
