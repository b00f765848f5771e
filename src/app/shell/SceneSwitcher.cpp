/*
 * Swaps the large views of the shell to match the scene model. Each scene change runs showScene(),
 * which takes away what no longer applies and builds what is needed, with its background. Login
 * picks the first zone and logout removes the room. Entering and leaving a table are also
 * announced as MUSIC_CHANGE events, which BackgroundMusic obeys.
 */
#include "app/shell/SceneSwitcher.h"

#include "board/view/BoardView.h"
#include "framework/Consts.h"
#include "framework/ShellEvents.h"
#include "framework/ViewUtils.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/signals/AccountSignals.h"
#include "room/view/room/RoomView.h"

namespace zelk {
namespace {

/// After the bars and the menu, and before the tournament's screens.
constexpr int SWITCH_PRIORITY = -2;

} // namespace

SceneSwitcher::SceneSwitcher() {
    // The tournament's panel goes between the zone map's ground and its signs.
    root()->addChildAt(root()->zonesView->ground(), root()->getChildIndex(root()->zonesView));
    sceneChangedSignal_->add(this, &SceneSwitcher::showScene, SWITCH_PRIORITY);
    loginSuccessSignal_->add(this, &SceneSwitcher::showFirstZone);
    logoutSuccessSignal_->add(this, &SceneSwitcher::removeRoom);
    // The signal reports changes only, so the scene that already holds is shown here.
    showScene();
}

// Safe to repeat for the same scene: a room or table view that is up is kept, and removing one
// that is absent does nothing.
void SceneSwitcher::showScene() {
    root()->zonesView->setVisible(scene_->inEntrance());
    root()->zoneSelection->setVisible(scene_->inEntrance());

    if (scene_->inRoom())
        showRoom();
    else
        removeRoom();

    if (scene_->inBoard())
        showTable();
    else
        removeTable();

    if (scene_->inEntrance())
        showEntrance();
}

void SceneSwitcher::showEntrance() {
    zoneChangedSignal_->dispatch(Consts::zoneShow());
    setBackground(ImgResource::ZONE);
}

// The game data has not come yet, so these are the coins of an earlier login of this run, if there was one.
void SceneSwitcher::showFirstZone() {
    const int bigStakes = Consts::startZone + 1;
    const qint64 coins = me_->gVO.coin;
    // With a start zone of 1, zone 2 is tried. If it asks for 5000 coins, a player with 8000 gets
    // it and one with 3000 gets the usual zone. hasZone() comes before zone(), so a zone that does
    // not exist is not looked up; zero coins never count as rich.
    const bool isRich = coins > 0 && Consts::hasZone(bigStakes) && coins >= Consts::zone(bigStakes).coinToJoin;
    zoneChangedSignal_->dispatch(isRich ? bigStakes : Consts::zoneShow());
}

void SceneSwitcher::showRoom() {
    if (roomView_)
        return;
    roomView_ = make<RoomView>();
    root()->addChildAt(roomView_, root()->getChildIndex(root()->roomView));
    setBackground(ImgResource::BOARD_BG);
}

void SceneSwitcher::removeRoom() {
    // The member is cleared before the view goes, so it never refers to a room that has left the
    // display list.
    if (const Ref<RoomView> leaving = std::exchange(roomView_, nullptr))
        leaving->removeFromParent();
}

void SceneSwitcher::showTable() {
    const std::array table{scene_->zone(), scene_->room(), scene_->board()};
    if (std::exchange(shownTable_, table) != table)
        removeTable();
    if (boardView_)
        return;
    boardView_ = make<BoardView>();
    root()->addChildAt(boardView_, root()->getChildIndex(root()->zonesView));
    // Sends the player's own switches, so the table starts with the sounds they chose.
    soundCtrlSignal_->dispatch(me_->soundOn, me_->musicOn);
    // The name is the zone number followed by the player's choice for that zone: zone 3 with
    // choice "b" gives "3b".
    setBackground(ImgResource::setBg(QString::number(scene_->zone()) + me_->getBG(scene_->zone())));
    root()->dispatchEvent(GameEvent(GameEvent::MUSIC_CHANGE, GameEvent::SoundInBoardState));
}

void SceneSwitcher::removeTable() {
    const Ref<BoardView> leaving = std::exchange(boardView_, nullptr);
    // Without a table there is no event either, so moving between entrance and rooms does not
    // disturb the music.
    if (!leaving)
        return;
    leaving->removeFromParent();
    root()->dispatchEvent(GameEvent(GameEvent::MUSIC_CHANGE, GameEvent::SoundOutBoardState));
}

void SceneSwitcher::setBackground(Art picture) {
    root()->bg->setPicture(picture);
    ViewUtils::coverCanvas(root()->bg);
}

} // namespace zelk
