/*
 * Applies one act to the models and the seat views, then passes the turn on. An event is first
 * checked against the table; its act then runs through draw, eat, lay down, send and discard, as
 * far as each applies. The steps share actorIdx_, on which actor(), actorView() and isMine()
 * depend. Two counts run side by side: numCard rises with a drawn or eaten card and falls with a
 * discard, while numCardHolder follows the cards still in the hand. During a replay the views are
 * told not to animate.
 */
#include "board/controller/PlayReceivedCommand.h"

#include "board/logic/PlayCheck.h"
#include "framework/AppMsg.h"
#include "framework/QZMsg.h"
#include "room/signals/ShellSignals.h"

namespace zelk {
namespace {

using rules::Cards;
using rules::QZCard;

// The source must not be empty, since back() and pop_back() need an element.
QZCard moveTop(Cards& from, Cards& to) {
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

} // namespace

void PlayReceivedCommand::execute(QZExtEvent& event) {
    const auto* play = event.record<PlayVO>();
    if (!play || !PlayCheck::fits(*play, *board_)) {
        // Stops the listeners that come later, so they don't act on something the models never
        // took in.
        event.stopImmediatePropagation();
        return;
    }
    // Set only after the check and before apply, because the helpers use it to index the player
    // list.
    actorIdx_ = play->uIdx;
    play_->curAct = *play;
    board_->activePlayerIdx = play->nextUIdx;
    apply(*play);
    showGoingOut(*play);
    playLogic_->showVaoGaMsg(play->vaoGaVO);
    handTurnOn(*play);
}

// The conditions are not exclusive: an act that meets several runs them in this order, so a card
// is taken before melds are laid and the discard comes last.
void PlayReceivedCommand::apply(const PlayVO& play) {
    if (play.actType == PlayVO::ACT_DRAW)
        draw(play.card);
    if (play.isEat())
        eat();
    if (play.isLayDown() && !play.haInfo.empty())
        layDown(play.haInfo);
    if (play.isLayDown() && !play.guiInfo.empty())
        send(play.guiInfo);
    if (play.isDiscard())
        discard(QZCard(play.card));
}

void PlayReceivedCommand::draw(int value) {
    --board_->nocNumbers;
    // Card values are kept for my own hand only; for the other players just the counts move.
    if (isMine())
        actor().cardHolders.emplace_back(value);
    ++actor().numCard;
    ++actor().numCardHolder;
    drawCardSignal_->dispatch(actorIdx_, value);
}

void PlayReceivedCommand::eat() {
    QZPlayer& eater = actor();
    const int feederIdx = board_->previousIdx(actorIdx_);
    Cards& pile = board_->players[feederIdx]->rightHandCards;

    const QZCard eaten = moveTop(pile, eater.eatCards);
    ++eater.numCard;
    ++eater.numEatCards;
    if (board_->isVongChot())
        ++eater.numEatChotCards;
    if (board_->isVongHa())
        board_->eatChotUids << eater.uid();
    actorView().eatCard(eaten, animate());

    // No message tells of what follows: the server and every client work it out alike.
    Cards& longestPile = board_->players[board_->haDauIdx]->rightHandCards;
    // The feeder's pile has just lost its top card, and the top of the pile at haDauIdx replaces
    // it. If that pile is the feeder's own, there is nothing to pass.
    if (board_->isChuyenQuan() && board_->haDauIdx != feederIdx && !longestPile.empty())
        boardView_->playerView(feederIdx).addPassedCard(moveTop(longestPile, pile), animate());
    if (board_->taiGuiKind() > 0 || !board_->isVongHa()) {
        // Moves on one seat and wraps round: with four players, 3 becomes 0. This comes after the
        // pass above, which needs the old position.
        board_->haDauIdx = (board_->haDauIdx + 1) % board_->sitCount();
        changeHaPositionSignal_->dispatch();
    }
}

void PlayReceivedCommand::layDown(const rules::Entries& melds) {
    rules::Zelks zelks;
    Cards eaten;
    Cards fromHand;
    for (const std::vector<int>& values : melds) {
        zelks.emplace_back(rules::toCards(values));
        // The test itself removes the card from eatCards, and the count it returns tells where the
        // card came from. A meld of three with one eaten card takes two from the hand, so
        // numCardHolder falls by 2.
        for (const QZCard card : zelks.back().cards)
            (std::erase(actor().eatCards, card) > 0 ? eaten : fromHand).push_back(card);
    }
    takeFromHand(fromHand);
    actor().zelks.insert(actor().zelks.end(), zelks.begin(), zelks.end());
    actorView().haZelks(zelks, eaten, animate());
    enableGuiSignal_->dispatch(true);
}

void PlayReceivedCommand::send(const rules::Entries& sends) {
    Cards all;
    for (const std::vector<int>& entry : sends)
        std::ranges::copy(sentCards(entry), std::back_inserter(all));
    // The cards of all entries leave the hand in one go, before any of them joins a meld.
    takeFromHand(all);

    for (const std::vector<int>& entry : sends) {
        // An entry starts with the owner's index and the value of a card that identifies the meld
        // there.
        const int ownerIdx = entry[0];
        const int meldValue = entry[1];
        if (rules::Zelk* meld = rules::findZelkByCardValue(board_->players[ownerIdx]->zelks, meldValue)) {
            meld->addAll(sentCards(entry));
            boardView_->playerView(ownerIdx).guiCard(meldValue, sentCards(entry), animate());
        }
    }
    enableGuiSignal_->dispatch(true);
}

void PlayReceivedCommand::discard(QZCard card) {
    takeFromHand({card});
    // Only a discard lowers numCard; laid cards still count. From 9 and 9, eating gives numCard 10
    // and numCardHolder 9, and the discard that follows gives 9 and 8.
    --actor().numCard;
    actor().hasDiscarded = true;
    actor().rightHandCards.push_back(card);
    actorView().addDiscard(card, animate());
}

void PlayReceivedCommand::takeFromHand(const Cards& cards) {
    actor().numCardHolder -= static_cast<int>(cards.size());
    if (!isMine()) {
        // The values of another player's hand aren't held here, so the view is given the cards
        // that leave it.
        actorView().showOnHandCards(cards);
        return;
    }
    for (const QZCard card : cards) {
        std::erase(actor().cardHolders, card);
        // A card that has gone must not stay in the list of lifted cards.
        std::erase(play_->liftedCard, card);
    }
    removeCardsFromMyCardsSignal_->dispatch(cards);
}

void PlayReceivedCommand::showGoingOut(const PlayVO& play) {
    const bool isKhan = play.actType == PlayVO::ACT_U && play.uType == EndReason::U_KHAN;
    // Called after apply, so the count already includes this act. A U_KHAN ending counts as going
    // out even with cards in hand.
    if (actor().numCardHolder != 0 && !isKhan)
        return;
    if (play.nextActType == PlayVO::ACT_STOP_PLAY)
        showTimeOutMsgSignal_->dispatch(QZMsg::join(AppMsg::WAITINGU, actor().name()));
    else if (play.nextActType == PlayVO::ACT_NONE && !isMine())
        actorView().showUMovie();
}

void PlayReceivedCommand::handTurnOn(const PlayVO& play) {
    if (play.nextActType == PlayVO::ACT_STOP_PLAY) {
        stopPlaySignal_->dispatch(play);
    } else if (board_->status == BoardStatus::PLAYING) {
        // The clock keeps running when ACT_HA_GUI is next. Otherwise it is removed before the
        // request, which may start a new one.
        if (play.nextActType != PlayVO::ACT_HA_GUI)
            removeClockSignal_->dispatch();
        requestPlaySignal_->dispatch(play);
    }
}

} // namespace zelk
