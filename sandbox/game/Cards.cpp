/*
 * Card tests worked out on the plain numbers: neighbours in one suit lie 4 apart, and cards of one
 * rank share the quotient by 4.
 */
#include "sandbox/game/Cards.h"

#include <algorithm>
#include <cstdlib>

namespace zelk::sandbox {

bool contains(const Cards& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

Cards without(Cards cards, const Cards& removed) {
    std::erase_if(cards, [&](Card card) { return contains(removed, card); });
    return cards;
}

int pointsOf(const Cards& cards) {
    int points = 0;
    for (const Card card : cards)
        points += rankOf(card);
    return points;
}

// Two ranks apart still counts, since the card between them completes a run.
bool areRelated(Card one, Card other) {
    const int distance = std::abs(rankOf(one) - rankOf(other));
    return one != other && (distance == 0 || (suitOf(one) == suitOf(other) && distance <= 2));
}

bool hasRelatedCards(const Cards& cards) {
    return std::ranges::any_of(cards, [&](Card one) {
        return std::ranges::any_of(cards, [one](Card other) { return areRelated(one, other); });
    });
}

bool isMeld(Cards cards) {
    if (cards.size() < 3)
        return false;
    std::ranges::sort(cards);
    const bool isSet = rankOf(cards.front()) == rankOf(cards.back());
    // A set breaks at a repeated card, a run at a step other than 4: 8, 12, 16 is a run, 8, 12, 20
    // is not.
    const auto breaksMeld = [isSet](Card lower, Card higher) { return isSet ? lower == higher : higher != lower + 4; };
    return std::ranges::adjacent_find(cards, breaksMeld) == cards.end();
}

// Backtracks: the last eaten card tries each pair of the hand, and the other eaten cards must then
// do without that pair. Settling for the first pair could use up a card that another one needs.
bool canMeldAll(Cards eaten, const Cards& hand) {
    if (eaten.empty())
        return true;
    const Card card = eaten.back();
    eaten.pop_back();
    for (const Card one : hand)
        for (const Card other : hand)
            if (one < other && areRelated(card, one) && isMeld({card, one, other}) &&
                canMeldAll(eaten, without(hand, {one, other})))
                return true;
    return false;
}

} // namespace zelk::sandbox
