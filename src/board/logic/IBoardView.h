#pragma once

#include "board/rules/Zelk.h"

namespace zelk {

/// What the table's commands do to a seat. Cards are named by value; the view finds or makes their sprites.
/// The models have changed by the time of each call. Without `animate` a card is in its place at once.
class ISeatView {
public:
    virtual ~ISeatView() = default;

    /// Another player's cards come out of hiding at the avatar, to fly on from there. My own start from my hand.
    virtual void showOnHandCards(const rules::Cards& cards) = 0;
    /// The player's discard goes on top of the pile.
    virtual void addDiscard(rules::QZCard card, bool animate) = 0;
    /// The previous player's top discard goes into the meld rows.
    virtual void eatCard(rules::QZCard card, bool animate) = 0;
    /// Another pile's top card goes on top of this one, once the card that was just eaten from it has arrived.
    virtual void addPassedCard(rules::QZCard card, bool animate) = 0;
    /// `eaten` are those cards of the melds that lie in the rows already; they are to be tinted.
    virtual void haZelks(const rules::Zelks& zelks, const rules::Cards& eaten, bool animate) = 0;
    /// Anybody's cards join this player's meld that holds the card of `meldValue`.
    virtual void guiCard(int meldValue, const rules::Cards& cards, bool animate) = 0;
    virtual void showUMovie() = 0;
    /// Hides and disables the accusation button, if the seat has one.
    virtual void hideBtnBatBao() = 0;
};

/// The table's root view, as its commands know it. All else that they show goes by signals.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    /// There is one for each player, from `PlayerJoinedSignal` to `PlayerLeavedSignal`.
    virtual ISeatView& playerView(int playerIdx) = 0;
};

} // namespace zelk
