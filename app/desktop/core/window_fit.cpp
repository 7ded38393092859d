/*
 * Each axis is worked out alone: the size is capped by the area, raised to the minimum, then half
 * the leftover becomes the offset.
 */
#include "window_fit.h"

#include <algorithm>

namespace alv {

Rect fit_window(int width, int height, int min_width, int min_height, const Rect& area) {
  Rect r;
  r.width = std::max(min_width, std::min(width, area.width));
  r.height = std::max(min_height, std::min(height, area.height));
  r.x = area.x + std::max(0, (area.width - r.width) / 2);
  r.y = area.y + std::max(0, (area.height - r.height) / 2);
  return r;
}

}  // namespace alv
