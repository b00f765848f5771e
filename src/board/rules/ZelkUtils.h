#pragma once

#include "board/rules/Zelk.h"

// The meld finder. No meld that it makes holds more than one eaten card.
namespace zelk::rules {

/// Every three-card meld, ascending, in the order of its lowest card among the cards and then the eaten cards.
Zelks getAllZelkThreeCards(const Cards& cards, const Cards& eatCards);

/// Every meld of three, then four, then five cards. A longer run counts as two melds.
Zelks getAllZelk(const Cards& liftCards, const Cards& eatCards);

/// The forced melds: each eaten card to which two of `trois` are bound, followed by those two.
/// Their cards are taken out of both lists.
Zelks haCardsHave2Troi(Cards& trois, Cards& eatCards);

} // namespace zelk::rules
