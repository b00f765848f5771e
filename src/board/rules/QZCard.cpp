/*
 * Converts between cards and plain values, and provides the clip names, point sums and removal by
 * value.
 */
#include "board/rules/QZCard.h"

#include <array>

namespace zelk::rules {

std::string QZCard::soundName(int value) {
    static constexpr std::array RANKS{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
    static constexpr std::array SUITS{'b', 'n', 'r', 'c'}; // bích, nhép, rô, cơ
    // 42 is 10 x 4 + 2, so it gives "10r". A value outside the card range, such as 0, makes at()
    // throw std::out_of_range.
    const QZCard card(value);
    return std::string(RANKS.at(card.num() - ACE)) + SUITS.at(card.prop());
}

Cards toCards(std::span<const int> values) {
    return Cards(values.begin(), values.end());
}

std::vector<int> toValues(const Cards& cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (const QZCard card : cards)
        values.push_back(card.v);
    return values;
}

int points(const Cards& cards) {
    int sum = 0;
    for (const QZCard card : cards)
        sum += card.num();
    return sum;
}

void removeCardByCardValue(Cards& cards, int value) {
    // Equality ignores the binding, so a bound card is removed too.
    std::erase(cards, QZCard(value));
}

} // namespace zelk::rules
