/*
 * Enumerates the combinations of disjoint melds that a hand can lay down. The constructor fixes
 * the forced melds first, then collects the three-card melds of what is left, and extend()
 * combines those recursively.
 */
#include "board/rules/MeldSearch.h"

#include "board/rules/ZelkUtils.h"

namespace zelk::rules {

MeldSearch::MeldSearch(const Hand& hand) {
    Cards bound;
    free_.reserve(hand.cardHolders.size());
    for (auto card = hand.cardHolders.rbegin(); card != hand.cardHolders.rend(); ++card)
        (card->isBound() ? bound : free_).push_back(*card);

    Cards eatCards = hand.eatCards;
    forced_ = haCardsHave2Troi(bound, eatCards);
    free_.insert(free_.end(), bound.begin(), bound.end());
    melds_ = getAllZelkThreeCards(free_, eatCards);
    openEatCards_ = CardSet(eatCards);
    extend({}, 0);
}

Zelks MeldSearch::meldsOf(const Choice& choice) const {
    Zelks zelks = forced_;
    for (const std::size_t position : choice.melds())
        zelks.push_back(melds_[position]);
    return zelks;
}

void MeldSearch::extend(Choice choice, std::size_t from) {
    // An index, not a reference, because the recursive calls below append to choices_ and may move
    // its elements.
    const std::size_t slot = choices_.size();
    const bool carriesAllEaten = choice.used.containsAll(openEatCards_);
    if (carriesAllEaten)
        choices_.push_back(choice);
    if (choice.size == MAX_MELDS)
        return;

    for (std::size_t position = from; position < melds_.size(); ++position) {
        const CardSet cards(melds_[position].cards);
        if (choice.used.intersects(cards))
            continue;
        // Only later positions count: {1} stays full even if meld 0 would fit, since {0, 1} is
        // listed separately.
        if (carriesAllEaten)
            choices_[slot].isFull = false;
        Choice longer = choice;
        longer.positions[longer.size++] = position;
        longer.used = choice.used | cards;
        extend(longer, position + 1);
    }
}

} // namespace zelk::rules
