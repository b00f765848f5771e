/*
 * Decides whether a player can go out, and with which cards. A hand without any ca comes first,
 * then eating the previous discard, then the player's own cards; the first way that works is
 * returned.
 */
#include "board/rules/GoingOut.h"

#include <algorithm>

namespace zelk::rules {
namespace {

constexpr int FULL_HAND = 10;

// Tests each card against the earlier ones, so a pair is looked at once.
bool holdsCa(const Cards& cards) {
    for (auto card = cards.begin(); card != cards.end(); ++card)
        if (std::any_of(cards.begin(), card, [card](QZCard earlier) { return earlier.isCa(*card); }))
            return true;
    return false;
}

// The card left over, if there is one, becomes the discard.
UInfo goOut(UType uType, Plan plan) {
    if (!plan.rest.empty())
        plan.act.card = plan.rest.front();
    return {uType, std::move(plan.act)};
}

} // namespace

std::optional<UInfo> getUInfo(const Hand& hand, const Table& table, const Turn& turn) {
    if (!turn.hasDiscarded && hand.eatCards.empty() && !holdsCa(hand.cardHolders))
        return UInfo{UType::Khan, {}};

    // A tenth card, drawn or eaten, comes with a discard: only then may one card be left over.
    const bool hasTenthCard = turn.numCard >= FULL_HAND;
    if (!hasTenthCard && turn.prvDiscard && !hand.isIllegalEat(*turn.prvDiscard))
        if (auto plan = planLeaving(1, hand, table, turn.prvDiscard))
            return goOut(UType::ByEating, std::move(*plan));

    // Also reached when eating gave no plan; with nine cards, none may then be left.
    if (auto plan = planLeaving(hasTenthCard ? 1 : 0, hand, table))
        return goOut(UType::Normal, std::move(*plan));
    return std::nullopt;
}

} // namespace zelk::rules
