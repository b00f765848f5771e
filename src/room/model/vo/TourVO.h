#pragma once

#include "framework/Consts.h"
#include "framework/ISFSObjVO.h"

namespace zelk {

/// "tc": the present tournament and the player's standing in it. Times are seconds, by the server's clock.
struct TourVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    /// The pause between two seating windows.
    qint64 waitTime() const { return qint64(period) - duration; }
    /// The stage of the final level, in words.
    QString thiDinhName() const;

    int zone = Consts::NORMAL_ZONES_COUNT;
    bool joinable = false;
    int openTime = 0;
    int closeTime = 0;
    /// A seating window opens every `period` and stays open for `duration`.
    int period = 1;
    int duration = 1;
    /// The rounds that the player has passed.
    int lastRound = 0;
    int tourFee = 0;
    /// From this message to the first seating.
    int firstArrangeDelay = 0;
    bool playing = false;
    int maxRound = 0;
    /// The stage of the final level, from 2 (qualifying) to 5 (the final); otherwise -1.
    int tourLevel = -1;
};

} // namespace zelk
