#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/room/RoomView.h"

namespace zelk {

class BoardInfosModel;
class IQZModal;
class MyUserModel;
class SceneModel;
struct CancelJoinTourSignal;
struct UpdateBoardInfoSignal;

/// Keeps the room screen in step with the tables, and moves between ranges and between rooms.
class RoomMediator : public Mediator<RoomView> {
private:
    void onRegister() override;
    void showRooms();
    void showRange();
    void onTableChanged(int boardNo);
    void onSwipe(const GestureEvent& swipe);
    void goToRoom(int room);

    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<BoardInfosModel> boardInfos_;
    Inject<UpdateBoardInfoSignal> updateBoardInfoSignal_;
    Inject<CancelJoinTourSignal> joinEndedSignal_;
    Inject<IQZModal> modal_;
};

} // namespace zelk
