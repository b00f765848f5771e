/*
 * Deals a game: stacked cards keep their places, and a shuffled deck without them fills the rest.
 */
#include "sandbox/game/Deal.h"

#include "platform/Random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace zelk::sandbox {

Deal Deal::shuffled(int players, int firstPlayer, Random& random, const StackedDeck& stacked) {
    Deal deal{stacked.hands, stacked.stock, stacked.firstPlayer.value_or(firstPlayer)};
    if (std::ssize(deal.hands) > players || deal.firstPlayer < 0 || deal.firstPlayer >= players)
        throw std::invalid_argument("the deck is stacked for more players than are seated");
    // Comes after the check above, since shrinking would silently drop stacked hands, and before
    // `places`, which points into the hands.
    deal.hands.resize(players);

    Cards deck(LAST_CARD - FIRST_CARD + 1);
    std::iota(deck.begin(), deck.end(), FIRST_CARD);
    std::ranges::shuffle(deck, random.engine());

    // Four players use up the deck: 15 cards in the stock, 10 in one hand and 9 in each of three
    // make 52.
    std::vector<std::pair<Cards*, int>> places{{&deal.stock, 4 * players - 1}};
    for (int player = 0; player < players; ++player)
        places.emplace_back(&deal.hands[player], player == deal.firstPlayer ? 10 : 9);

    // All stacked cards leave the deck before a free place is filled, or one of them could be
    // dealt twice.
    for (const auto& [cards, size] : places) {
        if (std::ssize(*cards) > size)
            throw std::invalid_argument("too many cards are stacked in one place");
        for (const Card card : *cards)
            if (std::erase(deck, card) == 0)
                throw std::invalid_argument("a stacked card does not exist or is stacked twice");
    }
    for (const auto& [cards, size] : places)
        for (; std::ssize(*cards) < size; deck.pop_back())
            cards->push_back(deck.back());
    return deal;
}

} // namespace zelk::sandbox
