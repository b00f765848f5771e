#pragma once

#include "board/rules/QZCard.h"

#include <utility>

namespace zelk::rules {

/// A meld. It does not validate its cards: those from the finder and from the server are trusted.
class Zelk {
public:
    enum Type {
        NONE = 0,
        ZELK_NGANG = 1, ///< a set: one rank
        ZELK_DOC = 2,   ///< a run: consecutive ranks of one suit
    };

    /// In the order laid. A meld on the table goes by the value of its first card.
    Cards cards;

    Zelk() = default;
    explicit Zelk(Cards meldCards) : cards(std::move(meldCards)) {}

    /// The meld that three cards make, in any order.
    static Type checkZelk(QZCard a, QZCard b, QZCard c);

    /// Read from the first two cards.
    Type getType() const;

    /// The meld's type when the card can be sent onto it, else NONE.
    Type checkGui(QZCard card) const;
    /// Whether all the cards (at least one) can be sent onto the meld, in whichever order makes them fit.
    bool canGuiAll(Cards sent) const;

    bool isContainCard(QZCard card) const;
    /// Whether both hold the same cards, in any order.
    bool isEquals(const Zelk& other) const;
    void addAll(const Cards& more);

    /// Remembers the length, so that rollback() can undo the trial sends that follow.
    void bookMark() { bookmark_ = std::ssize(cards); }
    void rollback();

private:
    std::ptrdiff_t bookmark_ = 0;
};

using Zelks = std::vector<Zelk>;

/// The first meld that holds the card, or null.
const Zelk* findZelkByCardValue(const Zelks& zelks, int value);
Zelk* findZelkByCardValue(Zelks& zelks, int value);

} // namespace zelk::rules
