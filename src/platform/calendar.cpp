// The local calendar through the C library's time zone, and day numbers through the standard calendar types.
#include "platform/calendar.h"

#include <chrono>
#include <ctime>

namespace zenvi::platform {

DayNumber dayNumberOf(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<DayNumber>(std::chrono::sys_days{date}.time_since_epoch().count());
}

CalendarDate dateOf(DayNumber day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

DayNumber SystemCalendar::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return static_cast<DayNumber>(now / 86400);  // no zone: UTC's day
    return dayNumberOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace zenvi::platform
