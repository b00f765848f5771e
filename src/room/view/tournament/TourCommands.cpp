/*
 * Turns a join request and the list of the final's tables into popups. The join popup appears only
 * while a seating is open and the tournament is not playing, but the request goes to SceneModel in
 * either case.
 */
#include "room/view/tournament/TourCommands.h"

#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "framework/QZExtEvent.h"
#include "room/model/LdrModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/model/vo/TourFinalListVO.h"
#include "room/view/tournament/ThiDinhWaitingUsersView.h"
#include "room/view/tournament/TourClock.h"
#include "room/view/tournament/TourFinalsView.h"
#include "room/view/tournament/WaitingTourView.h"

namespace zelk {

void TourJoinCmd::execute(const TourJoinVO& vo) {
    if (!tour_->tourVO.playing && TourClock::isSeating(tour_->tourVO, ldr_->serverTime())) {
        // The last zone is the final's and has its own waiting room.
        if (vo.zone == Consts::ZONES.size() - 1)
            modal_->show(make<ThiDinhWaitingUsersView>(), mediatorMap());
        else
            modal_->show(make<WaitingTourView>(vo.zone), mediatorMap());
    }
    scene_->joinTour(vo);
}

void TourFinalListCommand::execute(const QZExtEvent& event) {
    // The cast gives null for any other payload, which the view shows as an empty list.
    modal_->show(make<TourFinalsView>(std::dynamic_pointer_cast<const TourFinalListVO>(event.vo)), mediatorMap());
}

} // namespace zelk
