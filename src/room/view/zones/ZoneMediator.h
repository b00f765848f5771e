#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/zones/ZoneView.h"

namespace zelk {

class MyUserModel;
class SceneModel;
class UserCountsModel;
struct UpdateUserCountsSignal;
struct ZoneChangedSignal;

/// Fills a zone's map with its rooms and their counts; a tap enters a room, and a swipe asks for the other map.
class ZoneMediator : public Mediator<ZoneView> {
private:
    void onRegister() override;
    void showRooms();
    void showCounts();
    void enter(int room);
    void onSwipe(const GestureEvent& swipe);

    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<UserCountsModel> userCounts_;
    Inject<UpdateUserCountsSignal> updateUserCountsSignal_;
    Inject<ZoneChangedSignal> zoneChangedSignal_;
};

} // namespace zelk
