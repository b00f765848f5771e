/*
 * Turns my cards into plays, sends them and shows what players pay. The planning methods read my
 * player and the melds on the table, leave the card work to the rules functions and wrap the
 * result in a PlayVO with my index. The three senders meet in send(), which drops an act that is
 * not mine. The payment methods take their indexes straight to the player list, so a message has
 * to pass PlayCheck::fits() first.
 */
#include "board/logic/PlayLogic.h"

#include "board/model/ViewPos.h"
#include "board/rules/GoingOut.h"
#include "framework/AnimatedNotice.h"
#include "framework/AppMsg.h"
#include "framework/QZExtCmd.h"
#include "framework/QZMsg.h"
#include "platform/injection/Context.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ShellSignals.h"

namespace zelk {
namespace {

/// Where a flying amount starts or ends at a player or the kitty: first the outer point, then the inner one.
std::array<QPointF, 2> noticePoints(const BoardModel& board, int party) {
    if (party == Payment::KITTY)
        return ViewPos::GA_NOTICE_POS;
    return {ViewPos::PLAYER_NOTICE_POS1(board.seat(party)), ViewPos::PLAYER_NOTICE_POS2(board.seat(party))};
}

} // namespace

rules::Plan PlayLogic::autoHaGui() const {
    const QZPlayer* me = board_->myPlayer();
    return me ? rules::autoHaGui(*me, board_->meldsOnTable()) : rules::Plan();
}

// For a spectator the index is -1, and send() later drops such a play.
PlayVO PlayLogic::layDown(const rules::LayDown& cards) const {
    return {PlayVO::ACT_HA_GUI, board_->myIdx, cards};
}

std::optional<PlayVO> PlayLogic::autoHaDanh(rules::QZCard playCard) const {
    const QZPlayer* me = board_->myPlayer();
    const auto cards = me ? rules::autoHaDanh(*me, playCard) : std::nullopt;
    return cards ? std::optional(layDown(*cards)) : std::nullopt;
}

std::optional<PlayVO> PlayLogic::tryAutoHa(const rules::Cards& cards) const {
    const QZPlayer* me = board_->myPlayer();
    if (!me)
        return std::nullopt;
    // A single way is played without asking. Several go out with the signal, and the chosen one
    // becomes a play through applyHa().
    const rules::Ways ways = rules::tryAutoHa(cards, *me, board_->zoneSpec.canIllegalPlay);
    if (ways.size() == 1)
        return applyHa(ways.front());
    if (ways.empty())
        showTimeOutMsgSignal_->dispatch(QString(AppMsg::CANTHA));
    else
        selectHaWaySignal_->dispatch(ways);
    return std::nullopt;
}

PlayVO PlayLogic::applyHa(const rules::Way& way) const {
    const QZPlayer* me = board_->myPlayer();
    return layDown({.melds = rules::applyHa(way, me ? me->eatCards : rules::Cards())});
}

PlayVO PlayLogic::getUInfo() const {
    std::optional<rules::UInfo> info;
    if (const QZPlayer* me = board_->myPlayer())
        info = rules::getUInfo(*me, board_->meldsOnTable(),
                               {.numCard = me->numCard,
                                .hasDiscarded = me->hasDiscarded,
                                .prvDiscard = board_->prvMyPlayer()->getTopRightHandCard()});
    PlayVO act(PlayVO::ACT_U, board_->myIdx, info ? info->act : autoHaGui().act);
    act.uType = info ? static_cast<int>(info->uType) : EndReason::U_LAO;
    return act;
}

void PlayLogic::sendPlay(const PlayVO& act) const {
    if (act.actType != PlayVO::ACT_HA_GUI)
        stopClockSignal_->dispatch();
    send(QZExtCmd::Play, act);
}

void PlayLogic::sendBatBao(const PlayVO& act) const {
    send(QZExtCmd::BatBao, act);
}

void PlayLogic::sendU(const PlayVO& act) const {
    // Tested here as well as in send(), so that somebody else's act leaves the clock running.
    if (isMine(act))
        stopClockSignal_->dispatch();
    send(QZExtCmd::U, act);
}

bool PlayLogic::isMine(const PlayVO& act) const {
    // The first test matters: a spectator's myIdx is -1, and so is the uIdx of a play built from
    // it, so the indexes alone would match.
    return board_->isPlayer() && act.uIdx == board_->myIdx;
}

void PlayLogic::send(const QString& command, const PlayVO& act) const {
    if (isMine(act))
        connection_->sendExtRequest(command, act);
}

void PlayLogic::showVaoGaMsg(const VaoGaVO& vaoGaVO) const {
    showNoticeBalance(vaoGaVO);
    if (!board_->resuming)
        for (const Payment& payment : vaoGaVO.payments)
            showTimeOutMsgSignal_->dispatch(describe(payment));
}

void PlayLogic::showNoticeBalance(const VaoGaVO& vaoGaVO) const {
    for (const Payment& payment : vaoGaVO.payments) {
        const QString paid = QString::number(payment.amount);
        // The kitty receives the full amount; only a player's share is reduced by the rate.
        const QString received = payment.toUidx == Payment::KITTY ? paid : receivedText(payment.amount);
        const auto to = noticePoints(*board_, payment.toUidx);
        for (const int payer : payment.frUidxs) {
            const auto from = noticePoints(*board_, payer);
            // Each payer's amount gets its own offset at the receiver's inner point, so that
            // several do not land on one spot. The last offset serves the kitty.
            const QPointF apart = payer == Payment::KITTY ? ViewPos::DISTANCE.back() : ViewPos::DISTANCE.at(payer);
            AnimatedNotice::transfer(paid, received, context_->contextView(), from[0], from[1], to[1] + apart, to[0],
                                     board_->resuming);
        }
    }
}

QString PlayLogic::receivedText(qint64 amount) const {
    // Rounds to hundredths, which hides the error of binary fractions: 33 at a rate of 0.95
    // becomes 3135 hundredths and shows as 31.35.
    const double hundredths = std::round(static_cast<double>(amount) * board_->rate() * 100);
    return QZMsg::join(u"{0}"_s, hundredths / 100);
}

QString PlayLogic::describe(const Payment& payment) const {
    QStringList payers;
    // at() throws for an index that is neither the kitty nor a player.
    for (const int payer : payment.frUidxs)
        payers << (payer == Payment::KITTY ? u"Gà"_s : board_->players.at(payer)->name());

    QString text = payers.join(u", ");
    // Payments up to ANTE replace the names with "everyone". Otherwise two payers A and B of 50 to
    // the kitty read "A, B - mỗi người vào gà 50 Bảo", and a single payer loses the "mỗi người".
    // The amount is what was paid, not what arrives.
    if (payment.toUidx != Payment::KITTY)
        text += u" chuyển cho "_s + board_->players.at(payment.toUidx)->name();
    else if (payment.tpe <= Payment::ANTE)
        text = u"Mỗi người vào gà"_s;
    else
        text += payers.size() > 1 ? u" - mỗi người vào gà"_s : u" vào gà"_s;
    return QZMsg::join(u"{0} {1} {2}"_s, text, payment.amount, board_->currency());
}

} // namespace zelk
