// The 30-day periods of the VIP ticket and of the packs that pay daily.
#pragma once

#include <string>

namespace qm {

// "29day 23:59:59" just after the start: the days counted by the calendar, then the time left of the whole
// period. So the day figure falls at midnight while the clock runs on from the hour of the start.
std::string PeriodLeftText(double startStamp, double now, double periodSeconds);

// The VIP ticket's period: "" once it is over, which also ends the premium flag.
std::string PremiumLeftText();

}  // namespace qm
