#pragma once

#include "platform/events/Signal.h"
#include "platform/injection/Injector.h"
#include "room/model/vo/TourVO.h"

namespace zelk {

struct TourVOChangedSignal : Signal<TourVO> {};

/// The present tournament. Whoever changes the player's standing in `tourVO` calls `dispatch` afterwards.
class TourModel {
public:
    /// The stages that a tournament's result names: 0 and 1 are the first two levels, this is the last of the third.
    static constexpr int FINAL_STAGE = 5;

    void initData(const TourVO& vo) {
        tourVO = vo;
        dispatch();
    }
    void dispatch() { changed_->dispatch(tourVO); }

    QString name() const { return Consts::zone(zone()).name; }
    int zone() const { return tourVO.zone; }
    int round() const { return tourVO.lastRound; }
    bool isThiHuong() const { return zone() == Consts::NORMAL_ZONES_COUNT; }
    bool isThiHoi() const { return zone() == Consts::NORMAL_ZONES_COUNT + 1; }
    bool isThiDinh() const { return zone() == Consts::NORMAL_ZONES_COUNT + 2; }

    /// Whether a result of this stage ends the tournament.
    bool isEndOfRound(int stage) const {
        return stage == FINAL_STAGE || ((stage == 0 || stage == 1) && round() + 1 >= tourVO.maxRound);
    }

    TourVO tourVO;

private:
    Inject<TourVOChangedSignal> changed_;
};

} // namespace zelk
