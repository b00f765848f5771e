/*
 * Shows a gift button while the player is away from a table and holds fewer than MIN_COIN coins.
 * Changes of scene and of game data both lead to refresh(), which works out label, visibility and
 * place anew. A claim goes to the server, and its reply returns through the game data signal.
 */
#include "app/shell/FreeCoinGift.h"

#include "framework/Consts.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "framework/ViewUtils.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/vo/InitGameVO.h"
#include "room/services/IConnectionService.h"

namespace zelk {

FreeCoinGift::FreeCoinGift() {
    root()->btnFreeCoin->setVisible(false);
    root()->btnFreeCoin->addEventListener(MouseEvent::CLICK, this, &FreeCoinGift::claim);
    addContextListener(QZExtEvent::FreeCoin, &FreeCoinGift::onClaimed);
    sceneChangedSignal_->add(this, &FreeCoinGift::refresh, -1); // Once the top row has been packed.
    gameDataChangedSignal_->add(this, &FreeCoinGift::refresh);
}

// With no gifts left the button still shows, labelled 0, but is disabled.
void FreeCoinGift::refresh() {
    Gift* button = root()->btnFreeCoin;
    button->setLabel(QString::number(me_->gVO.giftCount));
    button->setVisible(!scene_->inBoard() && me_->gVO.coin < Consts::MIN_COIN);
    button->setEnabled(me_->gVO.giftCount > 0);
    if (scene_->inRoom()) // The tables cover its usual place.
        button->setPosition(root()->btnLeaveRoom->x() - button->width() - 2, 4);
    else
        button->setPosition(Consts::GAME_WIDTH - button->width() - 20, 90);
}

// The count is not touched here: the burst plays at once, while the new number waits for
// onClaimed().
void FreeCoinGift::claim() {
    connection_->sendExtRequest(QZExtCmd::FreeCoin);

    auto* burst = root()->addNew<Sprite>();
    auto* picture = burst->addNew<Bitmap>(Art{"lobby/nhiem_vu_effect"});
    // Shifted by its own centre, the picture grows around the middle of the burst and not from a
    // corner.
    picture->setPosition(-picture->bounds().center());
    burst->setMouseEnabled(false);
    burst->setPosition(root()->btnFreeCoin->bounds().center());
    burst->setScale(0.4);
    Tween::to(this, burst, 600ms, {.scale = 1.3});
    // Cubic easing keeps the burst visible while it grows: halfway through, alpha is still 1 -
    // 0.5³ = 0.875. The end of the fade also removes it.
    Tween::to(this, burst, 600ms,
              {.alpha = 0, .ease = Ease::CubicIn, .onComplete = [burst] { burst->removeFromParent(); }});
}

void FreeCoinGift::onClaimed(const FreeCoinVO& reply) {
    me_->gVO.giftCount = reply.giftCount;
    gameDataChangedSignal_->dispatch();
}

} // namespace zelk
