/*
 * Applies an accusation to the board after checking it. A record that does not fit is stopped
 * before later listeners get it. `nextActType` then decides: ACT_NONE means the accusation was
 * right and ends play, anything else means it was wrong and costs the accuser a stake. While the
 * board is resuming, flags and counters still change, but payments and messages are left out.
 */
#include "board/controller/BatBaoCommand.h"

#include "board/logic/PlayCheck.h"
#include "framework/QZMsg.h"
#include "room/signals/ShellSignals.h"

namespace zelk {
namespace {

/// The discard that a player was about to make when reporting themselves.
std::optional<PlayVO> discardOf(const PlayVO& accusation) {
    // Accuser and accused are the same player in a self-report, and just such a record with a card
    // yields a discard.
    if (accusation.uIdx != accusation.biBaoUidx || !accusation.hasCard())
        return std::nullopt;
    return PlayVO(PlayVO::ACT_DANH, accusation.uIdx, {.card = rules::QZCard(accusation.card)});
}

bool fits(const PlayVO& accusation, const BoardModel& board) {
    const auto discard = discardOf(accusation);
    // Both seats must exist, since the handlers index `players` with them unchecked. A discard
    // must also be playable on the present board.
    return board.hasPlayer(accusation.uIdx) && board.hasPlayer(accusation.biBaoUidx) &&
           (!discard || PlayCheck::fits(*discard, board));
}

} // namespace

void BatBaoCommand::execute(QZExtEvent& event) {
    const auto* accusation = event.record<PlayVO>();
    if (!accusation || !fits(*accusation, *board_))
        event.stopImmediatePropagation();
    else if (accusation->nextActType == PlayVO::ACT_NONE)
        onRight(*accusation);
    else
        onWrong(*accusation);
}

void BatBaoCommand::onRight(const PlayVO& accusation) {
    const QZPlayer& accuser = *board_->players[accusation.uIdx];
    QZPlayer& accused = *board_->players[accusation.biBaoUidx];
    accused.isBao = true;
    // The discard is sent as a Play event of its own before the stop signal, so the card is
    // handled while play is still on.
    if (const auto discard = discardOf(accusation))
        dispatch(QZExtEvent(QZExtEvent::Play, std::make_shared<PlayVO>(*discard)));
    stopPlaySignal_->dispatch(std::nullopt);
    // A self-report has no second player to name, so it gives no message.
    if (!board_->resuming && &accuser != &accused)
        showTimeOutMsgSignal_->dispatch(QZMsg::join(u"{0} bắt báo đúng {1} bị báo "_s, accuser.name(), accused.name()));
}

void BatBaoCommand::onWrong(const PlayVO& accusation) {
    QZPlayer& accuser = *board_->players[accusation.uIdx];
    QZPlayer& accused = *board_->players[accusation.biBaoUidx];
    ++accuser.numBatBaoSai;
    ++accused.numBiBatBaoSai;
    // Counters and button come before the resuming check, because a resumed board needs them as
    // well.
    boardView_->playerView(accusation.biBaoUidx).hideBtnBatBao();
    if (board_->resuming)
        return;

    const int stake = board_->stake();
    VaoGaVO price;
    price.payments = {{.tpe = Payment::BAT_BAO_SAI,
                       .frUidxs = {accusation.uIdx},
                       .toUidx = board_->isNuoiGa ? Payment::KITTY : accusation.biBaoUidx,
                       .amount = stake}};
    playLogic_->showNoticeBalance(price);

    // The kitty's text has no {3} or {4}, so the accused's name and the received amount, though
    // passed below, appear just in the other one.
    const QString outcome = board_->isNuoiGa ? u" vào gà {1} {2}"_s : u" bị trừ {1} {2}, {3} nhận được {4} {2}."_s;
    showTimeOutMsgSignal_->dispatch(QZMsg::join(u"{0} bắt báo sai "_s + outcome, accuser.name(), stake,
                                                board_->currency(), accused.name(), playLogic_->receivedText(stake)));
}

} // namespace zelk
