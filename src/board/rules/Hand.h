#pragma once

#include "board/rules/MessageVO.h"
#include "board/rules/QZCard.h"

namespace zelk::rules {

/// The cards that a player holds, and what may be done with them.
///
/// The bindings and `isBao` are as fresh as the last updateTroiCards(). Every question, here and in the planner,
/// works them out anew on a copy, so none depends on that call and none disturbs the hand.
struct Hand {
    static constexpr std::size_t MAX_EAT_CARDS = 3;

    /// In display order.
    Cards cardHolders;
    /// Eaten and not yet laid down, in the order eaten.
    Cards eatCards;
    /// Exposed: some eaten card can no longer be melded.
    bool isBao = false;

    /// Binds each hand card that an eaten card cannot do without, and sets `isBao`.
    void updateTroiCards();
    /// A copy on which updateTroiCards() has run.
    Hand analysed() const;

    /// Refuses a fourth eat, and one that would leave the player exposed.
    Refusal isIllegalEat(QZCard card) const;
    /// Refuses the discard of a bound card.
    Refusal isIllegalPlay(QZCard card) const;

    /// The card to discard when the clock runs out: the highest that breaks the least. The hand must not be empty.
    QZCard autoDanh() const;

    std::optional<QZCard> getCardByValue(int value) const;
    std::optional<QZCard> getEatCardByValue(int value) const;
};

} // namespace zelk::rules
