/*
 * Looks up a seated player's details on demand. Name, coins and address come from the user object,
 * while the index, the sorting and the loss tally ask the board, since they depend on the other
 * players.
 */
#include "board/model/QZPlayer.h"

#include "board/model/BoardModel.h"
#include "board/rules/HandSorter.h"
#include "board/signals/TableSignals.h"
#include "framework/Consts.h"
#include "room/model/DisplayName.h"

namespace zelk {

QString QZPlayer::name() const {
    return displayName(*u);
}

qint64 QZPlayer::coin() const {
    return u->variables.value(Consts::VAR_COIN).wholeNumber().value_or(0);
}

qint64 QZPlayer::ip() const {
    return u->variables.value(Consts::VAR_IP).wholeNumber().value_or(0);
}

// Matches by address, so another object for the same user does not count.
int QZPlayer::getPlayerIdx() const {
    return boardModel_->lastIndexWhere([this](const QZPlayer& player) { return &player == this; });
}

// The new value is stored before the signal goes out, so listeners already read it from `dis()`.
// Setting the same value again dispatches nothing.
void QZPlayer::setDis(bool dis) {
    if (std::exchange(dis_, dis) != dis)
        playerStatusChangedSignal_->dispatch(this);
}

void QZPlayer::giveCards(const rules::Cards& cards) {
    cardHolders = cards;
    numCard = static_cast<int>(cards.size());
}

std::optional<rules::QZCard> QZPlayer::getTopRightHandCard() const {
    return rightHandCards.empty() ? std::nullopt : std::optional(rightHandCards.back());
}

void QZPlayer::sortCard() {
    rules::sortCard(*this, boardModel_->meldsOnTable());
}

std::string QZPlayer::makeLossCoin(bool isEndByBao) const {
    return Tally::makeLossCoin(*boardModel_->nextPlayer(this), isEndByBao);
}

} // namespace zelk
