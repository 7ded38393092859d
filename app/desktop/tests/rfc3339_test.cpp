// The date-time check of the update manifest's `pub_date`.
#include <gtest/gtest.h>

#include "update/rfc3339.h"

namespace {

// Besides the shape, the values are checked against the calendar. 1900 divides by 100 but not by
// 400, so it has no 29 February, while 2024 has one. A lower-case "t" and a second of 60 pass; a
// fraction needs at least one digit, and an offset needs its colon and an hour below 24.
TEST(Rfc3339, AcceptsDateTimesWithOffsetsOnly) {
  struct Case { const char* text; bool ok; };
  const Case cases[] = {
      {"2024-05-01T12:00:00Z", true},
      {"2024-05-01T09:00:00-03:00", true},
      {"2024-05-01t09:00:00.123456+05:30", true},
      {"2024-02-29T00:00:00Z", true},   // leap year
      {"2016-12-31T23:59:60Z", true},   // leap second
      {"2023-02-29T00:00:00Z", false},  // not a leap year
      {"1900-02-29T00:00:00Z", false},
      {"2024-13-01T00:00:00Z", false},
      {"2024-04-31T00:00:00Z", false},
      {"2024-05-01T24:00:00Z", false},
      {"2024-05-01T12:60:00Z", false},
      {"2024-05-01T12:00:00", false},   // no offset
      {"2024-05-01 12:00:00Z", false},
      {"2024-05-01", false},
      {"2024-05-01T12:00:00.Z", false},
      {"2024-05-01T12:00:00+0300", false},
      {"2024-05-01T12:00:00+24:00", false},
      {"2024-05-01T12:00:00Zjunk", false},
      {"01/05/2024", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(alv::is_rfc3339(c.text), c.ok) << c.text;
}

}  // namespace
