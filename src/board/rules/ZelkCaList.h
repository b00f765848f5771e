#pragma once

#include "board/rules/CardSet.h"

#include <array>

namespace zelk::rules {

/// Two card values, x below y, that make a meld with a third card.
struct ZelkCa {
    int x = 0;
    int y = 0;

    constexpr CardSet cards() const {
        CardSet both;
        both.insert(QZCard(x));
        both.insert(QZCard(y));
        return both;
    }

    friend constexpr bool operator==(ZelkCa, ZelkCa) = default;
};

/// Every pair that completes one card: the three sets, then the runs around, below and above it.
/// That order decides the ties between equally good plans.
class ZelkCaList {
public:
    constexpr ZelkCaList() = default;

    constexpr explicit ZelkCaList(QZCard card) {
        for (int a = 0; a < QZCard::NUM_PROP; ++a)
            for (int b = a + 1; b < QZCard::NUM_PROP; ++b)
                if (a != card.prop() && b != card.prop())
                    cas_[size_++] = {QZCard(card.num(), a).v, QZCard(card.num(), b).v};
        addRun(card, -1, +1);
        addRun(card, -2, -1);
        addRun(card, +1, +2);
    }

    constexpr std::span<const ZelkCa> cas() const { return {cas_.data(), size_}; }

private:
    constexpr void addRun(QZCard card, int lowOffset, int highOffset) {
        const ZelkCa pair{card.v + lowOffset * QZCard::NUM_PROP, card.v + highOffset * QZCard::NUM_PROP};
        if (QZCard::isValid(pair.x) && QZCard::isValid(pair.y))
            cas_[size_++] = pair;
    }

    std::array<ZelkCa, 6> cas_{};
    std::size_t size_ = 0;
};

/// The completing pairs by card value.
inline constexpr auto ZELK_CA_LISTS = [] {
    std::array<ZelkCaList, QZCard::MAX_VALUE + 1> lists{};
    for (int value = QZCard::MIN_VALUE; value <= QZCard::MAX_VALUE; ++value)
        lists[value] = ZelkCaList(QZCard(value));
    return lists;
}();

} // namespace zelk::rules
