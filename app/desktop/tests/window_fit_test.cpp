// Where the first window opens on the reader's screen.
#include <gtest/gtest.h>

#include "window_fit.h"

namespace {

// Feeds a table of work areas to fit_window and compares whole rectangles, so a wrong position
// fails as well as a wrong size.
TEST(WindowFit, TheFirstWindowFitsTheWorkArea) {
  struct Case { const char* name; alv::Rect area; alv::Rect window; };
  // Expected offsets halve the spare space per axis, (1600 - 1280) / 2 = 160; where the minimum
  // exceeds the area, 380 over 360, the window overhangs from the area's own origin.
  const Case cases[] = {
      {"a large screen", {0, 0, 1600, 1000}, {160, 90, 1280, 820}},
      {"exactly the size", {0, 0, 1280, 820}, {0, 0, 1280, 820}},
      {"a small laptop", {0, 0, 1024, 600}, {0, 0, 1024, 600}},
      {"a panel at the top", {0, 32, 1366, 736}, {43, 32, 1280, 736}},
      {"a second monitor", {1920, 0, 1600, 900}, {2080, 40, 1280, 820}},
      {"below the minimum", {0, 0, 320, 480}, {0, 0, 380, 560}},
      {"narrow but tall", {0, 0, 360, 1000}, {0, 90, 380, 820}},
  };
  for (const auto& c : cases) EXPECT_EQ(alv::fit_window(1280, 820, 380, 560, c.area), c.window) << c.name;
}

}  // namespace
