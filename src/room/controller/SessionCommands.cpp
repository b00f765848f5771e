/*
 * Brings a session up step by step, each step started by the outcome of the one before. A join is
 * held in the scene model while the connection and the server login are made, and is sent on once
 * both are there. A reconnect runs the other way first: it drops the join and the connections,
 * then repeats the web login and hands the reply to the login signal.
 */
#include "room/controller/SessionCommands.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "framework/ShellEvents.h"
#include "room/components/LoadingProgress.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/vo/SessionVO.h"
#include "room/services/Connections.h"
#include "room/services/IApi.h"
#include "room/services/IConnectionService.h"
#include "room/services/MultiLoginPreventor.h"
#include "room/signals/SessionSignals.h"

namespace zelk {

void StartupCommand::execute() {
    constexpr int lastStaffUid = 10;
    me_->initFromContainerData(*ldrModel_);
    // Only web players are guarded against a second login, and neither moderators nor uids up to
    // 10 are: uid 11 is the first that can be.
    if (QZUtils::isWeb() && me_->uid.toInt() > lastStaffUid && !QZUtils::isMod(me_->uid))
        multiLoginPreventor_->startPrevent();
}

void CheckConnToJoinCommand::execute() {
    if (scene_->isJoining() && scene_->joinVO()->isInEntrance()) {
        applyJoinSignal_->dispatch();
        return;
    }
    // Until the server login is through, the join waits for `LoggedinCommand`.
    if (connections_->ensureGameServer() && connection_->mySelf())
        applyJoinSignal_->dispatch();
    // Reached whether or not the join could be sent, so the broker connects while the game server
    // login is still under way.
    connections_->ensureBroker();
}

void ConnectionCommand::execute(const ServerEvent& event) {
    if (event.success)
        connection_->login(me_->uid, LoginVO(Consts::VERSION, ldrModel_->SESSION));
}

void LoggedinCommand::execute() {
    // A login without a pending join is normal, and then there is nothing to send.
    if (scene_->isJoining())
        applyJoinSignal_->dispatch();
}

void ReconnectCommand::execute() {
    // Comes first, because a join left pending would be sent by `LoggedinCommand` as soon as the
    // new session is logged in.
    scene_->cancelJoin();
    connections_->disconnect();
    const LoginData remembered{QZUtils::username().value_or(QString()), QZUtils::pass().value_or(QString())};
    api_->login(remembered, {this, &ReconnectCommand::onReply, [this] { dialog_->show(QZMsg::LoginFail); }});
    contextView()->dispatchEvent(GameEvent(GameEvent::RECONNECT));
}

// A refused login shows its reason and is still dispatched, so listeners of the signal have to
// look at `isOk()` themselves. The overlay goes last, whatever the outcome.
void ReconnectCommand::onReply(const ApiReply& reply) {
    if (!reply.isOk())
        dialog_->show(reply.reason());
    loginSignal_->dispatch(reply);
    loadingProgress_->hide();
}

} // namespace zelk
