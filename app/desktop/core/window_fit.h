// The first window's size and place on the reader's screen.
#pragma once

namespace alv {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// The window record's size where the monitor's work area allows it, else the work area, never
// below the minimum size; centred in the work area (a window larger than the area starts at
// its top-left corner, so that its title bar and the page's header stay reachable).
Rect fit_window(int width, int height, int min_width, int min_height, const Rect& work_area);

}  // namespace alv
