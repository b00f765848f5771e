#pragma once

#include <vector>

// The dealer's own knowledge of cards. It shares nothing with the client's rules, so each catches the other's mistakes.
namespace zelk::sandbox {

/// Rank x 4 + suit, from 4 (Ace of spades) to 55 (King of hearts).
using Card = int;
using Cards = std::vector<Card>;

constexpr Card FIRST_CARD = 4;
constexpr Card LAST_CARD = 55;

constexpr int rankOf(Card card) {
    return card / 4;
}

constexpr int suitOf(Card card) {
    return card % 4;
}

bool contains(const Cards& cards, Card card);
Cards without(Cards cards, const Cards& removed);
int pointsOf(const Cards& cards);

/// Whether two different cards could share a meld.
bool areRelated(Card one, Card other);
bool hasRelatedCards(const Cards& cards);
/// Whether the cards, in any order, are a set or a run of three or more.
bool isMeld(Cards cards);
/// Whether the hand has two cards of their own for each eaten card to make a meld with.
bool canMeldAll(Cards eaten, const Cards& hand);

} // namespace zelk::sandbox
