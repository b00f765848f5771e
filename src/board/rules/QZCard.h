#pragma once

#include <span>
#include <string>
#include <vector>

namespace zelk::rules {

/// A playing card: its value and, while it is in the local hand, its binding. Cards compare by value alone.
struct QZCard {
    static constexpr int NUM_PROP = 4;
    static constexpr int ACE = 1;
    static constexpr int KING = 13;
    static constexpr int MIN_VALUE = ACE * NUM_PROP;
    static constexpr int MAX_VALUE = KING * NUM_PROP + NUM_PROP - 1;

    /// Rank x 4 + suit. The rules trust it: check a peer's number with isValid() first.
    int v;
    /// The value of the eaten card that cannot be melded without this card; 0 when the card is free.
    int troi = 0;

    constexpr explicit QZCard(int value) : v(value) {}
    constexpr QZCard(int num, int prop) : v(num * NUM_PROP + prop) {}

    static constexpr bool isValid(int value) { return value >= MIN_VALUE && value <= MAX_VALUE; }

    /// The key of the voice clip that names a card: "ab", "10r", "kc".
    static std::string soundName(int value);

    /// The rank, from 1 (Ace, low only) to 13 (King); also the card's points.
    constexpr int num() const { return v / NUM_PROP; }
    /// The suit: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
    constexpr int prop() const { return v % NUM_PROP; }

    constexpr bool isBound() const { return troi != 0; }

    /// Whether a third card could make a meld of the two.
    constexpr bool isCa(QZCard other) const {
        const int gap = num() - other.num();
        return gap == 0 || (prop() == other.prop() && gap >= -2 && gap <= 2);
    }

    friend constexpr bool operator==(QZCard a, QZCard b) { return a.v == b.v; }
};

using Cards = std::vector<QZCard>;

Cards toCards(std::span<const int> values);
std::vector<int> toValues(const Cards& cards);

/// The sum of the ranks.
int points(const Cards& cards);

void removeCardByCardValue(Cards& cards, int value);

} // namespace zelk::rules
