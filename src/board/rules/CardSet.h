/*
 * Holds cards as the bits of one 64-bit number, so union, intersection, difference and counting
 * are single bit operations on small values that are cheap to copy. Order and repeats are lost.
 */
#pragma once

#include "board/rules/QZCard.h"

#include <bit>
#include <cstdint>

namespace zelk::rules {

/// An unordered set of cards, one bit per value.
class CardSet {
public:
    constexpr CardSet() = default;
    explicit CardSet(const Cards& cards) {
        for (const QZCard card : cards)
            insert(card);
    }

    constexpr void insert(QZCard card) { bits_ |= bit(card); }
    constexpr void erase(QZCard card) { bits_ &= ~bit(card); }

    constexpr bool contains(QZCard card) const { return (bits_ & bit(card)) != 0; }
    // True when nothing of `other` remains after taking this set away, so the empty set is
    // contained in every set.
    constexpr bool containsAll(CardSet other) const { return (other - *this).empty(); }
    constexpr bool intersects(CardSet other) const { return !(*this & other).empty(); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const { return std::popcount(bits_); }

    friend constexpr CardSet operator|(CardSet a, CardSet b) { return CardSet(a.bits_ | b.bits_); }
    friend constexpr CardSet operator&(CardSet a, CardSet b) { return CardSet(a.bits_ & b.bits_); }
    friend constexpr CardSet operator-(CardSet a, CardSet b) { return CardSet(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(CardSet, CardSet) = default;

private:
    constexpr explicit CardSet(std::uint64_t bits) : bits_(bits) {}
    // Card 5 gives 32. The one must be 64 bits wide before the shift, and the value must lie from
    // 0 to 63, or the shift is undefined.
    static constexpr std::uint64_t bit(QZCard card) { return std::uint64_t{1} << card.v; }

    std::uint64_t bits_ = 0;
};

} // namespace zelk::rules
