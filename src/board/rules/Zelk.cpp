/*
 * Judges which cards form or extend a meld, and edits the cards of one. checkZelk() classifies
 * three loose cards, whereas getType() takes a laid meld as valid and reads only its first two.
 * canGuiAll() repeats checkGui() on a copy. bookMark() must come before rollback(): the mark
 * starts at 0, which would empty the meld.
 */
#include "board/rules/Zelk.h"

#include "board/rules/CardSet.h"

#include <algorithm>
#include <cstdlib>

namespace zelk::rules {

Zelk::Type Zelk::checkZelk(QZCard a, QZCard b, QZCard c) {
    if (a == b || a == c || b == c)
        return NONE;
    const auto [lowest, highest] = std::minmax({a.num(), b.num(), c.num()});
    if (lowest == highest)
        return ZELK_NGANG;
    const bool oneSuit = a.prop() == b.prop() && a.prop() == c.prop();
    // Three distinct cards of one suit have three distinct ranks, so a span of 2 means
    // consecutive: 4, 5, 6 gives 6 - 4 = 2, while 4, 5, 7 gives 3.
    return oneSuit && highest - lowest == 2 ? ZELK_DOC : NONE;
}

Zelk::Type Zelk::getType() const {
    if (cards.size() < 2)
        return NONE;
    if (cards[0].num() == cards[1].num())
        return ZELK_NGANG;
    return cards[0].prop() == cards[1].prop() ? ZELK_DOC : NONE;
}

Zelk::Type Zelk::checkGui(QZCard card) const {
    const auto isNeighbour = [card](QZCard held) { return std::abs(held.v - card.v) == QZCard::NUM_PROP; };
    const Type type = getType();
    const bool fits = (type == ZELK_NGANG && card.num() == cards[0].num()) ||
                      (type == ZELK_DOC && card.prop() == cards[0].prop() && std::ranges::any_of(cards, isNeighbour));
    return fits && !isContainCard(card) ? type : NONE;
}

bool Zelk::canGuiAll(Cards sent) const {
    if (sent.empty())
        return false;
    Zelk grown = *this;
    while (!sent.empty()) {
        // Adding a card never stops a different one from fitting, so the first that fits will do:
        // onto 3-4-5, 7 and 6 go as 6, then 7.
        const auto next = std::ranges::find_if(sent, [&](QZCard card) { return grown.checkGui(card) != NONE; });
        if (next == sent.end())
            return false;
        grown.cards.push_back(*next);
        sent.erase(next);
    }
    return true;
}

bool Zelk::isContainCard(QZCard card) const {
    return std::ranges::find(cards, card) != cards.end();
}

bool Zelk::isEquals(const Zelk& other) const {
    return CardSet(cards) == CardSet(other.cards);
}

void Zelk::addAll(const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

void Zelk::rollback() {
    if (std::ssize(cards) > bookmark_)
        cards.erase(cards.begin() + bookmark_, cards.end());
}

// The pointer aims into the list, so growing the list can leave it dangling.
const Zelk* findZelkByCardValue(const Zelks& zelks, int value) {
    const auto found =
        std::ranges::find_if(zelks, [value](const Zelk& zelk) { return zelk.isContainCard(QZCard(value)); });
    return found == zelks.end() ? nullptr : &*found;
}

Zelk* findZelkByCardValue(Zelks& zelks, int value) {
    return const_cast<Zelk*>(findZelkByCardValue(std::as_const(zelks), value));
}

} // namespace zelk::rules
