// The player's calendar: which local day it is, as a day number, so day tallies and streaks can be tested.
#pragma once

#include <cstdint>

namespace zenvi::platform {

// Days since 1970-01-01 in the player's local calendar; consecutive days differ by one.
using DayNumber = std::int32_t;

// Tells the local calendar day. The game clock never reads the wall, this does, for day-by-day tallies only.
class Calendar {
  public:
    virtual ~Calendar() = default;
    // Today's day number in the player's time zone.
    virtual DayNumber today() const = 0;
};

// The system's local date.
class SystemCalendar final : public Calendar {
  public:
    DayNumber today() const override;
};

// A day set by whoever holds it; tests move it to play across days.
class FixedCalendar final : public Calendar {
  public:
    explicit FixedCalendar(DayNumber day = 0) : day_(day) {}
    DayNumber today() const override { return day_; }
    void setToday(DayNumber day) { day_ = day; }

  private:
    DayNumber day_;
};

// The day number of a calendar date (month 1..12, day 1..31).
DayNumber dayNumberOf(int year, int month, int day);

// The date of a day number, for labels.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};
CalendarDate dateOf(DayNumber day);

}  // namespace zenvi::platform
