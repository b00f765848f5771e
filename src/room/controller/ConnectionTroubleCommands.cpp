/*
 * Turns connection events into dialogs and puts the scene into a state that fits them. A loss is
 * handled by its reason, and a broken link either offers a reload or, once resumed, clears away
 * what was shown. Pending joins are cancelled where the link breaks, since their answer can no
 * longer be counted on. Several dialogs carry a callback, so part of the work runs only when the
 * player answers, long after `execute` has returned.
 */
#include "room/controller/ConnectionTroubleCommands.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/events/Scheduler.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/vo/SessionVO.h"
#include "room/services/Connections.h"
#include "room/services/IConnectionService.h"
#include "room/services/ReloadOffer.h"

namespace zelk {

void ConnectionLostCommand::execute(const ServerEvent& event) {
    switch (event.reason) {
    case DisconnectReason::Ban: dialog_->show(QZMsg::BANED); break;
    case DisconnectReason::Idle: onIdle(); break;
    case DisconnectReason::Unknown:
        // The overlay and a waiting tournament join are cleared wherever the player is, but the
        // reload is offered only outside the entrance, where there is a place to lose.
        loadingProgress_->hide();
        cancelJoinTourSignal_->dispatch();
        if (!scene_->inEntrance())
            reloadOffer_->show(QZMsg::LOSTCONN);
        break;
    // These two reasons pass without a word from this command.
    case DisconnectReason::Kick:
    case DisconnectReason::Manual: break;
    }
}

void ConnectionLostCommand::onIdle() {
    // Whether the player sat at a table is noted now, because the scene may have changed by the
    // time the dialog is answered. The tournament check and the room to return to are read only at
    // the answer. The answer itself is ignored, so either button leads the same way.
    const Callback<bool> stepBack(this, [this, wasAtTable = scene_->inBoard()] {
        if (wasAtTable && !scene_->inTour())
            scene_->joinRoom(scene_->zone(), scene_->room());
        else
            scene_->goEntrance();
    });
    // A player at a table or in a room is told; in neither place no dialog appears and `stepBack`
    // is dropped.
    if (scene_->inBoard())
        dialog_->show(QZMsg::FORCEDIS, u"Thông Báo"_s, {}, stepBack);
    else if (scene_->inRoom())
        dialog_->show(QZMsg::DISINROOM, u"Thông Báo"_s, {u"Rời phòng"_s}, stepBack);
}

void SFSOnReconnectCommand::execute(const ServerEvent& event) {
    constexpr Millis debtorsWait = 150s;
    loadingProgress_->hide();
    // A resumed link ends here: the dialog is closed and no reload is offered. Any other event is
    // taken as a link still being restored.
    if (event.is(ServerEvent::CONNECTION_RESUME)) {
        cancelJoinTourSignal_->dispatch();
        dialog_->hide();
        return;
    }
    if (scene_->isJoining())
        scene_->cancelJoin();
    loadingProgress_->show();
    if (me_->debtExpired)
        scheduler().after(this, debtorsWait, [this] { reloadOffer_->show(QZMsg::RECONNECTING); });
    else
        reloadOffer_->show(QZMsg::RECONNECTING);
}

void SFSErrorCommand::execute() {
    // The connection is dropped before the question is put, so the refused session does not stay
    // open while the player decides.
    connection_->disconnect();
    dialog_->show(QZMsg::join(QZMsg::NeedUpdate, Consts::GAME_NAME), u"LỖI"_s, {u"Tải lại"_s, u"Cập nhật"_s},
                  {this, &SFSErrorCommand::onAnswer});
}

// True signs in anew. False leads to the app's page for the platform, and does nothing where
// `isCanLinkWeb()` denies it.
void SFSErrorCommand::onAnswer(bool reload) {
    if (reload) {
        reconnectSignal_->dispatch();
    } else if (ldrModel_->isCanLinkWeb()) {
        platform().device->openLink(QZUtils::isAndroid() ? Consts::ANDROID_APP_URL : Consts::IOS_APP_URL,
                                    {u"https"_s, u"http"_s, u"market"_s, u"itms-apps"_s});
    }
}

void SFSModMsgCommand::execute(const ServerEvent& event) {
    if (!event.message.isEmpty())
        dialog_->show(event.message);
}

void AnotherLoginCommand::execute() {
    // Here the connections are dropped only from the dialog's callback, whereas
    // `PlayingAnotherAppCommand` drops them before it shows its message.
    dialog_->show(QZMsg::KICKEDLOGIN, u"LỖI"_s, {}, {this, [this] { connections_->disconnect(); }});
}

void PlayingAnotherAppCommand::execute(const PlayingInAnotherAppVO& vo) {
    connections_->disconnect();
    const QString where = QZMsg::getAppName(vo.location) + u' ' + QZMsg::getLocationName(vo.location);
    dialog_->show(QZMsg::join(QZMsg::PLAYING_IN_ANOTHER_APP, where));
}

} // namespace zelk
