/*
 * Finds melds by growing them: getAllZelkThreeCards() looks up the completing pairs of each pool
 * card, and getAllZelk() puts its result through grownByOne() twice, for four and five cards. The
 * pool lists the lifted cards before the eaten ones, which fixes the order of the results.
 * haCardsHave2Troi() works apart from that search and shrinks the lists it is given.
 */
#include "board/rules/ZelkUtils.h"

#include "board/rules/ZelkCaList.h"

#include <algorithm>

namespace zelk::rules {
namespace {

Cards joined(const Cards& first, const Cards& second) {
    Cards all;
    all.reserve(first.size() + second.size());
    all.insert(all.end(), first.begin(), first.end());
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

bool holdsOneEatenAtMost(const Zelk& zelk, CardSet eaten) {
    return (CardSet(zelk.cards) & eaten).size() <= 1;
}

/// The distinct melds that are one pool card longer than one of `zelks`. Runs only grow upward.
Zelks grownByOne(const Zelks& zelks, const Cards& pool, CardSet eaten) {
    Zelks grown;
    for (const Zelk& zelk : zelks) {
        for (const QZCard card : pool) {
            const Zelk::Type fit = zelk.checkGui(card);
            // The last card of a run is its highest, so 3-4-5-6 grows from 3-4-5 and not also from
            // 4-5-6 with 3 put behind it.
            if (fit == Zelk::NONE || (fit == Zelk::ZELK_DOC && card.v < zelk.cards.back().v))
                continue;
            Zelk longer = zelk;
            longer.cards.push_back(card);
            // Different triples of one rank grow into the same four cards, of which the first is
            // kept.
            const bool isNew = std::ranges::none_of(grown, [&](const Zelk& other) { return other.isEquals(longer); });
            if (isNew && holdsOneEatenAtMost(longer, eaten))
                grown.push_back(std::move(longer));
        }
    }
    return grown;
}

} // namespace

Zelks getAllZelkThreeCards(const Cards& cards, const Cards& eatCards) {
    const Cards pool = joined(cards, eatCards);
    const CardSet inPool(pool);
    const CardSet eaten(eatCards);

    Zelks zelks;
    for (const QZCard card : pool) {
        for (const ZelkCa pair : ZELK_CA_LISTS[card.v].cas()) {
            // Both partners must lie above the card, so a meld is found from its lowest card only:
            // 3-4-5 turns up at 3, while at 4 the pair 3 and 5 is skipped.
            if (pair.x < card.v || !inPool.containsAll(pair.cards()))
                continue;
            Zelk zelk({card, QZCard(pair.x), QZCard(pair.y)});
            if (holdsOneEatenAtMost(zelk, eaten))
                zelks.push_back(std::move(zelk));
        }
    }
    return zelks;
}

Zelks getAllZelk(const Cards& liftCards, const Cards& eatCards) {
    const Cards pool = joined(liftCards, eatCards);
    const CardSet eaten(eatCards);

    Zelks zelks = getAllZelkThreeCards(liftCards, eatCards);
    const Zelks fours = grownByOne(zelks, pool, eaten);
    const Zelks fives = grownByOne(fours, pool, eaten);
    zelks.insert(zelks.end(), fours.begin(), fours.end());
    zelks.insert(zelks.end(), fives.begin(), fives.end());
    return zelks;
}

Zelks haCardsHave2Troi(Cards& trois, Cards& eatCards) {
    Zelks forced;
    for (auto first = trois.begin(); first != trois.end(); ++first) {
        // Searching only behind `first` makes one meld from a bound pair: of two cards bound to
        // the same eaten card, the first finds the second, and the second finds nothing.
        const auto second = std::ranges::find(first + 1, trois.end(), first->troi, &QZCard::troi);
        if (first->isBound() && second != trois.end())
            forced.push_back(Zelk({QZCard(first->troi), QZCard(first->v), QZCard(second->v)}));
    }
    const auto isMelded = [&](QZCard card) { return findZelkByCardValue(forced, card.v) != nullptr; };
    // Taken out only now, as the loop's iterators point into `trois`.
    std::erase_if(trois, isMelded);
    std::erase_if(eatCards, isMelded);
    return forced;
}

} // namespace zelk::rules
