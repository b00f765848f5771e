#pragma once

#include "room/model/vo/TourVO.h"

namespace zelk {

/// Where the tournament stands on the server's clock.
struct TourClock {
    /// Seconds into the present period, with the sign of the time since the opening.
    static qint64 phase(const TourVO& tour, qint64 now) { return (now - tour.openTime) % std::max(tour.period, 1); }
    /// Whether a join is taken: the seating window is open.
    static bool isSeating(const TourVO& tour, qint64 now) { return phase(tour, now) < tour.duration; }
    /// Seconds until the seating, or 0 once it has closed.
    static qint64 remainTime(const TourVO& tour, qint64 now) {
        const qint64 at = phase(tour, now);
        return at >= tour.duration ? 0 : tour.duration - at;
    }
};

} // namespace zelk
