#pragma once

#include "platform/injection/Injector.h"
#include "room/signals/SceneSignals.h"

#include <numeric>

namespace zelk {

/// How many users are in each room of each zone.
class UserCountsModel {
public:
    void updateAll(const QList<QList<int>>& counts) {
        ucounts = counts;
        subTotals.clear();
        for (const QList<int>& rooms : counts)
            subTotals << std::accumulate(rooms.begin(), rooms.end(), qint64(0));
        total = std::accumulate(subTotals.begin(), subTotals.end(), qint64(0));
        updateUserCountsSignal_->dispatch();
    }

    /// By zone, then by room.
    QList<QList<int>> ucounts;
    QList<qint64> subTotals;
    qint64 total = 0;

private:
    Inject<UpdateUserCountsSignal> updateUserCountsSignal_;
};

} // namespace zelk
