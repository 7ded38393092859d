// The gate of outside launches and downloads over sequences of requests.
#include <gtest/gtest.h>

#include <vector>

#include "nav/action_gate.h"

namespace {

using alv::ActionGate;

TEST(ActionGate, OnlyTheReadersActionsAndAFewInARow) {
  // Each step: at `ms`, a request from the reader's action or not, and the answer it must get.
  struct Step { int ms; bool reader; bool granted; };
  struct Case { const char* name; std::vector<Step> steps; };
  const std::vector<Case> cases = {
      {"a page alone, five times", {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false}, {4, false, false}}},
      {"the reader's click", {{0, true, true}}},
      {"five in a row, the sixth waits",
       {{0, true, true}, {1, true, true}, {2, true, true}, {3, true, true}, {4, true, true}, {5, true, false}}},
      {"after the period another passes",
       {{0, true, true}, {1, true, true}, {2, true, true}, {3, true, true}, {4, true, true}, {9999, true, false}, {10000, true, true}}},
      {"refusals use up nothing",
       {{0, false, false}, {1, false, false}, {2, false, false}, {3, true, true}, {4, true, true}, {5, true, true}, {6, true, true}, {7, true, true}}},
  };
  for (const auto& c : cases) {
    ActionGate gate;
    const auto t0 = ActionGate::Clock::time_point{} + std::chrono::hours(1);
    for (const auto& s : c.steps)
      EXPECT_EQ(gate.allow(t0 + std::chrono::milliseconds(s.ms), s.reader), s.granted) << c.name << " at " << s.ms << " ms";
  }
}

}  // namespace
