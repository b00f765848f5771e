/*
 * Maps each refusal from the server to a message and to the state it must undo. Refusals of a join
 * go through `refuseJoin`, which cancels the pending join before it speaks, so the scene is no
 * longer joining when the dialog appears. Tournament reasons also correct the tournament model.
 * Another login, a failed sum-up and a refused invitation leave a pending join alone.
 */
#include "room/controller/ExtErrorCommand.h"

#include "components/Dialog.h"
#include "framework/QZMsg.h"
#include "platform/injection/CommandMap.h"
#include "room/controller/ConnectionTroubleCommands.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/model/ViewedUser.h"

namespace zelk {

void ExtErrorCommand::execute(const ExtErrVO& error) {
    const QString errorTitle = u"LỖI"_s;
    switch (error.reason) {
    case ExtErrVO::NOT_ENOUGH_COIN: return refuseJoin(QZMsg::NOTENOUGHCOIN, errorTitle);
    case ExtErrVO::PASSWORD_MISS_MATCH: return refuseJoin(QZMsg::PASSWD_INCORRECT, errorTitle);
    case ExtErrVO::EQUALS_IP: return refuseJoin(QZMsg::EQUALSIP, errorTitle);
    case ExtErrVO::AnotherLogin: return commandMap()->execute<AnotherLoginCommand>();
    case ExtErrVO::SumupErr: return dialog_->show(QZMsg::NOTSUMUP, errorTitle);
    // The message depends on the kind of tournament and on the round, so it is worked out at the
    // time of the refusal.
    case ExtErrVO::TourKickLackUser: return refuseJoin(whyNotSeated());
    case ExtErrVO::TourKickClose: return refuseJoin(QZMsg::TOURCLOSE);
    case ExtErrVO::TourKickLackCoin:
        if (tour_->isThiDinh())
            tour_->tourVO.joinable = false;
        return refuseJoin(QZMsg::TOURCANTJOIN);
    case ExtErrVO::BoardNotExist: return refuseJoin(QZMsg::BOARDNOTEXIST);
    case ExtErrVO::DebtExpire: return onDebtExpired();
    case ExtErrVO::CantInvite: return dialog_->show(QZMsg::CANTINVITE);
    case ExtErrVO::CanDidateThiDinh:
    case ExtErrVO::TourLossAllLeave: return dropOutOfTournament(error.reason);
    }
}

void ExtErrorCommand::refuseJoin(const QString& message, const QString& title) {
    scene_->cancelJoin();
    dialog_->show(message, title);
}

void ExtErrorCommand::onDebtExpired() {
    // `SFSOnReconnectCommand` reads this flag too, and then holds its reload offer back for 150 s.
    me_->debtExpired = true;
    scene_->cancelJoin();
    // The player's own user view opens from the dialog's callback, not together with the message.
    dialog_->show(QZMsg::DEBTEXPIRE, u"Thông Báo"_s, {}, {this, [this] { viewedUser_->open(me_->uid, me_->ip); }});
}

void ExtErrorCommand::dropOutOfTournament(ExtErrVO::Reason reason) {
    // Both reasons end the player's part in the tournament, but only `TourLossAllLeave` also sets
    // the last round back to 0.
    const bool hasFailed = reason == ExtErrVO::TourLossAllLeave;
    scene_->cancelJoin();
    tour_->tourVO.playing = false;
    if (hasFailed)
        tour_->tourVO.lastRound = 0;
    if (tour_->isThiDinh())
        tour_->tourVO.joinable = false;
    // Dispatched after all the fields are set, so that listeners do not see a half-changed
    // tournament.
    tour_->dispatch();
    dialog_->show(hasFailed ? QZMsg::TourLossAllLeave : QZMsg::CanDidateThiDinh);
}

// In a `isThiDinh()` tournament the text depends on whether a round has been reached: round 0
// gives `TourCantArrangeDinh`, round 1 and later `CanDidateThiDinhNotChoice`. Other tournaments
// are told the waiting time.
QString ExtErrorCommand::whyNotSeated() const {
    if (tour_->isThiDinh())
        return tour_->round() > 0 ? QZMsg::CanDidateThiDinhNotChoice : QZMsg::TourCantArrangeDinh;
    // The cast keeps the fraction: a waiting time of 90 gives 1.5, where whole-number division
    // would give 1.
    return QZMsg::join(QZMsg::TourCantArrange, static_cast<double>(tour_->tourVO.waitTime()) / 60);
}

} // namespace zelk
