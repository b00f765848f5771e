/*
 * Ties one zone's map to the models. It builds the landmarks from the zone's room names, fills
 * their bars from the user counts, and turns a tap into joining a room and a swipe into a request
 * for another zone. The landmarks are replaced on each InitGame, so showRooms also adds their
 * click listeners and counts anew.
 */
#include "room/view/zones/ZoneMediator.h"

#include "framework/AnalyticLogEvent.h"
#include "framework/Consts.h"
#include "framework/QZExtEvent.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/UserCountsModel.h"

namespace zelk {

void ZoneMediator::onRegister() {
    showRooms();
    // The first map is built before the server has sent its own zones.
    addContextListener(QZExtEvent::InitGame, &ZoneMediator::showRooms);
    updateUserCountsSignal_->add(this, &ZoneMediator::showCounts);
    addViewListener(GestureEvent::SWIPE, &ZoneMediator::onSwipe);
    // The ground is not a child of the view, so it needs a listener of its own.
    view()->ground->addEventListener(GestureEvent::SWIPE, this, &ZoneMediator::onSwipe);
}

void ZoneMediator::showRooms() {
    view()->setRooms(Consts::zone(view()->zone).rooms);
    for (ZoneItemSelectView* landmark : view()->landmarks())
        for (DisplayObject* part : std::initializer_list<DisplayObject*>{landmark, landmark->bg})
            addClickListener(part, [this, room = landmark->id] { enter(room); });
    showCounts();
}

void ZoneMediator::showCounts() {
    // The counts may not reach this zone yet; the bars then stay as they are.
    if (view()->zone >= userCounts_->ucounts.size())
        return;
    for (ZoneItemSelectView* landmark : view()->landmarks())
        landmark->showStatus(userCounts_->ucounts[view()->zone].value(landmark->id));
}

void ZoneMediator::enter(int room) {
    if (!me_->checkJoinZone(view()->zone))
        return;
    AnalyticLogEvent::onPlay();
    scene_->joinRoom(view()->zone, room);
}

void ZoneMediator::onSwipe(const GestureEvent& swipe) {
    // A swipe to the left, with an offset of -1, asks for the next zone: from 1 it wants 2. From 2
    // the same swipe wants 3, which has no map and is ignored.
    const int wanted = Consts::zoneShow() - qRound(swipe.offset.x());
    if (wanted != Consts::zoneShow() && wanted >= Consts::startZone && ZoneView::exists(wanted))
        zoneChangedSignal_->dispatch(wanted);
}

} // namespace zelk
