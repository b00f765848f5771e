/*
 * Connects the room screen to the table data and to the scene. Table changes arrive by signal and
 * go to the grid, the list's dots, or both, while a press on a row or a vertical swipe refills the
 * whole grid. Picks in the box and horizontal swipes meet in goToRoom, which asks the user model
 * before it joins. The range on show is held by the list view, not here.
 */
#include "room/view/room/RoomMediator.h"

#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "room/model/BoardInfosModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/view/quickjoin/QuickJoinSettingView.h"

namespace zelk {
namespace {

constexpr int BLOCK = BoardInfosModel::BLOCK;
/// A swipe goes round the rooms of the zone map only.
constexpr int LAST_SWIPED_ROOM = 6;

} // namespace

void RoomMediator::onRegister() {
    showRooms();
    joinEndedSignal_->add(this, &RoomMediator::showRooms);
    updateBoardInfoSignal_->add(this, &RoomMediator::onTableChanged);
    view()->roomListRoomView->addEventListener(RoomListRoomView::EVENT_ON_PRESS_ROW, this, &RoomMediator::showRange);
    view()->cbbRoom->addEventListener(Event::CHANGE, this, [this] { goToRoom(view()->cbbRoom->selectedIndex()); });
    addViewListener(GestureEvent::SWIPE, &RoomMediator::onSwipe);
    addClickListener(view()->btnSearchRoom,
                     [this] { modal_->show(make<QuickJoinSettingView>(Consts::zoneShow()), mediatorMap()); });
}

// Rebuilds the box from the current zone and selects the scene's own room. That also undoes a
// choice in the box when a join has ended or was refused.
void RoomMediator::showRooms() {
    view()->cbbRoom->removeAll();
    for (const QString& name : scene_->zp().rooms)
        view()->cbbRoom->addItem(name);
    view()->cbbRoom->setSelectedIndex(scene_->room());
}

// Range 2, in blocks of ten, covers tables 20 to 29. Numbers past the room's last table are passed
// on too, and the grid hides their cells.
void RoomMediator::showRange() {
    const int first = view()->roomListRoomView->indexSelectRoom() * BLOCK;
    for (int boardNo = first; boardNo < first + BLOCK; ++boardNo)
        view()->roomListBoardView->update(boardNo, boardInfos_->getInfo(boardNo));
}

// The range test protects the grid: cells are found by the remainder of the table number, so with
// range 0 on show, table 37 would overwrite the cell of table 7. The row's dot is refreshed
// whichever range is on show.
void RoomMediator::onTableChanged(int boardNo) {
    const int range = boardNo / BLOCK;
    if (range == view()->roomListRoomView->indexSelectRoom())
        view()->roomListBoardView->update(boardNo, boardInfos_->getInfo(boardNo));
    if (RowListRoomView* row = view()->roomListRoomView->row(range))
        row->showSeated(boardInfos_->getInfoRoom(range));
}

// The offset is rounded to whole steps, and a vertical step wins over a horizontal one. A y of -1
// selects the next range and an x of -1 the next room; select itself ignores a step past either
// end.
void RoomMediator::onSwipe(const GestureEvent& swipe) {
    const QPoint direction = swipe.offset.toPoint();
    if (direction.y() != 0)
        return view()->roomListRoomView->select(view()->roomListRoomView->indexSelectRoom() - direction.y());
    const int room = scene_->room() - direction.x();
    if (room >= 0 && room <= LAST_SWIPED_ROOM && room < view()->cbbRoom->length())
        goToRoom(room);
}

// On refusal the box is reset, because a pick has already changed it.
void RoomMediator::goToRoom(int room) {
    if (!me_->checkJoinZone(scene_->zone()))
        return showRooms();
    // Needed after a swipe, which has not touched the box.
    view()->cbbRoom->setSelectedIndex(room);
    scene_->joinRoom(scene_->zone(), room);
}

} // namespace zelk
