// The system's local date and time, as a backend that runs in real time gives it.
#pragma once
#include "platform/backend.h"

namespace zr {

// Now, from the real-time clock in the local time zone, to the microsecond.
LocalDateTime LocalDateTimeNow();

}  // namespace zr
