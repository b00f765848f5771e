#include "board/rules/Ways.h"

#include "board/rules/CardSet.h"
#include "board/rules/ZelkUtils.h"

#include <algorithm>

namespace zelk::rules {
namespace {

CardSet cardsOf(const Way& way) {
    CardSet all;
    for (const Zelk& zelk : way)
        all = all | CardSet(zelk.cards);
    return all;
}

/// Records every way that completes `way` with later melds of `zelks`, depth first.
void process(std::span<const Zelk> zelks, CardSet lifted, Way& way, Ways& ways) {
    const CardSet used = cardsOf(way);
    if (used.containsAll(lifted)) {
        ways.push_back(way);
        return;
    }
    for (std::size_t i = 0; i < zelks.size(); ++i) {
        if (used.intersects(CardSet(zelks[i].cards)))
            continue;
        way.push_back(zelks[i]);
        process(zelks.subspan(i + 1), lifted, way, ways);
        way.pop_back();
    }
}

/// Drops the ways after which the player would be exposed.
void removeHaBaoWay(Ways& ways, const Hand& hand) {
    std::erase_if(ways, [&](const Way& way) {
        const auto isLaid = [laid = cardsOf(way)](QZCard card) { return laid.contains(card); };
        Hand after = hand;
        std::erase_if(after.cardHolders, isLaid);
        std::erase_if(after.eatCards, isLaid);
        after.updateTroiCards();
        return after.isBao;
    });
}

/// Of one or two ways, keeps those that lay down every eaten card to which a lifted card is bound.
void selectHaWay(Ways& ways, CardSet lifted, const Hand& hand) {
    if (ways.size() > 2)
        return;
    CardSet owed;
    for (const QZCard card : hand.analysed().cardHolders)
        if (card.isBound() && lifted.contains(card))
            owed.insert(QZCard(card.troi));
    std::erase_if(ways, [owed](const Way& way) { return !cardsOf(way).containsAll(owed); });
}

/// The cards that a way lays down in sets, and those in runs: where a long run is cut makes no difference.
std::pair<CardSet, CardSet> substanceOf(const Way& way) {
    CardSet inSets;
    for (const Zelk& zelk : way)
        if (zelk.getType() == Zelk::ZELK_NGANG)
            inSets = inSets | CardSet(zelk.cards);
    return {inSets, cardsOf(way) - inSets};
}

/// Keeps the first of the ways that are the same in substance.
void removeEqualsWay(Ways& ways) {
    Ways distinct;
    for (Way& way : ways)
        if (std::ranges::find(distinct, substanceOf(way), substanceOf) == distinct.end())
            distinct.push_back(std::move(way));
    ways = std::move(distinct);
}

} // namespace

Ways tryAutoHa(const Cards& liftCards, const Hand& hand, bool canIllegalPlay) {
    if (liftCards.empty())
        return {};
    const CardSet lifted(liftCards);
    Ways ways;
    Way way;
    process(getAllZelk(liftCards, hand.eatCards), lifted, way, ways);

    // Where illegal plays are allowed the player may expose themselves, but is never offered that as a choice.
    if (ways.size() > 1 || !canIllegalPlay)
        removeHaBaoWay(ways, hand);
    if (ways.size() > 1) {
        selectHaWay(ways, lifted, hand);
        removeEqualsWay(ways);
        std::ranges::stable_sort(ways, std::greater(), [](const Way& each) { return cardsOf(each).size(); });
    }
    return ways;
}

} // namespace zelk::rules
