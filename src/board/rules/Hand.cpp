/*
 * Works out which hand cards the eaten cards cannot do without, and judges discards by those
 * bindings. For each eaten card, updateTroiCards() intersects the pairs still open to it and binds
 * what they share. An eat is judged on a trial hand that already includes the card, a discard on
 * the binding of the card played.
 */
#include "board/rules/Hand.h"

#include "board/rules/ZelkCaList.h"

#include <algorithm>

namespace zelk::rules {
namespace {

/// The hand cards whose binding is `troi`; 0 gives the free ones.
CardSet boundTo(const Cards& cards, int troi) {
    CardSet bound;
    for (const QZCard card : cards)
        if (card.troi == troi)
            bound.insert(card);
    return bound;
}

/// The cards shared by all the pairs among `usable` that complete `card`; nothing when no pair does.
std::optional<CardSet> indispensableFor(QZCard card, CardSet usable) {
    // Eaten 20 with 16, 24 and 28 usable has the pairs 16-24 and 24-28, so only 24 is shared. An
    // empty set is not a failure: pairs exist, but none of their cards is vital.
    std::optional<CardSet> shared;
    for (const ZelkCa pair : ZELK_CA_LISTS[card.v].cas())
        if (usable.containsAll(pair.cards()))
            shared = shared.value_or(usable) & pair.cards();
    return shared;
}

std::optional<QZCard> find(const Cards& cards, int value) {
    const auto found = std::ranges::find(cards, value, &QZCard::v);
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void Hand::updateTroiCards() {
    isBao = false;
    for (QZCard& card : cardHolders)
        card.troi = 0;

    // A card bound to one eaten card narrows the choices of the others, so go round until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto eaten = eatCards.rbegin(); eaten != eatCards.rend(); ++eaten) {
            // Cards already bound to this same eaten card must stay usable, or the next round
            // would find its pair gone and report exposure.
            const auto needed = indispensableFor(*eaten, boundTo(cardHolders, 0) | boundTo(cardHolders, eaten->v));
            if (!needed) {
                isBao = true;
                return;
            }
            for (QZCard& card : cardHolders) {
                if (!card.isBound() && needed->contains(card)) {
                    card.troi = eaten->v;
                    changed = true;
                }
            }
        }
    }
}

Hand Hand::analysed() const {
    Hand copy = *this;
    copy.updateTroiCards();
    return copy;
}

Refusal Hand::isIllegalEat(QZCard card) const {
    if (eatCards.size() >= MAX_EAT_CARDS)
        return MessageVO::AN_LAO;
    Hand trial = *this;
    trial.eatCards.push_back(card);
    trial.updateTroiCards();
    return trial.isBao ? Refusal(MessageVO::AN_LAO) : std::nullopt;
}

Refusal Hand::isIllegalPlay(QZCard card) const {
    // A card that is not in the hand is not refused, so the caller has to check that it is held.
    const auto held = analysed().getCardByValue(card.v);
    return held && held->isBound() ? Refusal(MessageVO::DANH_LAO) : std::nullopt;
}

QZCard Hand::autoDanh() const {
    Cards free = analysed().cardHolders;
    std::erase_if(free, [](QZCard card) { return card.isBound(); });
    if (free.empty())
        return cardHolders.back();

    const CardSet partners(free);
    // With 48, 49, 50 and 9 free, 9 has the key (true, 9), which beats (false, 50), so the set
    // stays whole.
    return std::ranges::max(free, {}, [partners](QZCard card) {
        const bool inNoMeld = !indispensableFor(card, partners).has_value();
        return std::pair(inNoMeld, card.v);
    });
}

std::optional<QZCard> Hand::getCardByValue(int value) const {
    return find(cardHolders, value);
}

std::optional<QZCard> Hand::getEatCardByValue(int value) const {
    return find(eatCards, value);
}

} // namespace zelk::rules
