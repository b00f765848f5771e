/*
 * Tests a message against the table without changing either. Both overloads check the players that
 * the message names, and the one for a play hands its payments to the other. A play under my own
 * index goes on to holdsCards(), which takes each named card out of copies of my cards. Other
 * players' cards are not looked up.
 */
#include "board/logic/PlayCheck.h"

#include "board/model/BoardModel.h"
#include "board/rules/CardSet.h"

namespace zelk::PlayCheck {
namespace {

using rules::CardSet;
using rules::QZCard;

// Erasing the value makes a card that is named twice fail the second time.
bool take(CardSet& from, int value) {
    const bool held = from.contains(QZCard(value));
    from.erase(QZCard(value));
    return held;
}

/// Whether I hold every card that my play names, each of them once.
bool holdsCards(const PlayVO& play, const BoardModel& board) {
    // Not null here, because fits() has matched play.uIdx to myIdx and found it among the players.
    const QZPlayer& me = *board.myPlayer();
    CardSet hand(me.cardHolders);
    CardSet eaten(me.eatCards);
    if (play.isEat())
        eaten.insert(board.prvMyPlayer()->rightHandCards.back());

    // The drawn card must be new to me, and the hand not above its dealt size before it comes.
    if (play.actType == PlayVO::ACT_DRAW)
        return play.hasCard() && hand.size() <= ChiaBaiVO::HAND_SIZE && !(hand | eaten).contains(QZCard(play.card));
    if (play.isLayDown()) {
        for (const auto& meld : play.haInfo)
            if (!std::ranges::all_of(meld, [&](int value) { return take(hand, value) || take(eaten, value); }))
                return false;
        // Sends come from the hand alone, after the melds have taken theirs.
        for (const auto& entry : play.guiInfo)
            if (!std::ranges::all_of(sentCards(entry), [&](QZCard card) { return take(hand, card.v); }))
                return false;
    }
    // Checked last, so a card that was just laid down cannot be discarded too.
    return !play.isDiscard() || take(hand, play.card);
}

} // namespace

bool fits(const PlayVO& play, const BoardModel& board) {
    // This goes first: the eat test below dereferences the player before uIdx.
    if (!board.hasPlayer(play.uIdx) || !board.hasPlayer(play.nextUIdx) || !fits(play.vaoGaVO, board))
        return false;
    if (play.actType == PlayVO::ACT_DRAW && board.nocNumbers <= 0)
        return false;
    if (play.isEat() && (board.previousPlayer(play.uIdx)->rightHandCards.empty() || !board.hasPlayer(board.haDauIdx)))
        return false;
    if (play.isDiscard() && !play.hasCard())
        return false;
    if (!std::ranges::all_of(play.guiInfo, [&](const auto& entry) { return board.hasPlayer(entry.front()); }))
        return false;
    return play.uIdx != board.myIdx || holdsCards(play, board);
}

bool fits(const VaoGaVO& vaoGaVO, const BoardModel& board) {
    const auto isParty = [&](int index) { return index == Payment::KITTY || board.hasPlayer(index); };
    return std::ranges::all_of(vaoGaVO.payments, [&](const Payment& payment) {
        return isParty(payment.toUidx) && std::ranges::all_of(payment.frUidxs, isParty);
    });
}

} // namespace zelk::PlayCheck
