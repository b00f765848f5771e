#pragma once

#include "board/rules/Hand.h"
#include "board/rules/LayDown.h"

#include <ostream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

// Cards written as text: a rank (A, 2 to 10, J, Q, K) and a suit (s, c, d, h). Blanks part cards and bars part melds:
// "5s 6s 7s | Qc Qd Qh".
namespace zelk::test {

inline std::string text(rules::QZCard card) {
    static constexpr std::array RANKS{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(RANKS.at(card.num() - 1)) + "scdh"[card.prop()];
}

inline std::string text(const rules::Cards& cards) {
    std::string out;
    for (const rules::QZCard card : cards)
        out += (out.empty() ? "" : " ") + text(card);
    return out;
}

inline std::string text(const rules::Zelks& zelks) {
    std::string out;
    for (const rules::Zelk& zelk : zelks)
        out += (out.empty() ? "" : " | ") + text(zelk.cards);
    return out;
}

/// The melds of a play record.
inline std::string text(const rules::Entries& melds) {
    rules::Zelks zelks;
    for (const auto& values : melds)
        zelks.emplace_back(rules::toCards(values));
    return text(zelks);
}

inline rules::QZCard card(std::string_view name) {
    for (int value = rules::QZCard::MIN_VALUE; value <= rules::QZCard::MAX_VALUE; ++value)
        if (text(rules::QZCard(value)) == name)
            return rules::QZCard(value);
    throw std::invalid_argument("not a card: " + std::string(name));
}

inline rules::Cards cards(std::string_view names) {
    rules::Cards all;
    for (const auto name : std::views::split(names, ' '))
        if (!name.empty())
            all.push_back(card({name.begin(), name.end()}));
    return all;
}

inline std::vector<int> values(std::string_view names) {
    return rules::toValues(cards(names));
}

inline rules::Zelks melds(std::string_view names) {
    rules::Zelks all;
    for (const auto meld : std::views::split(names, '|'))
        all.emplace_back(cards({meld.begin(), meld.end()}));
    return all;
}

/// Lets a test write `hand("5s 6s 8s").eaten("7s")`.
struct WrittenHand : rules::Hand {
    rules::Hand eaten(std::string_view names) const { return {cardHolders, cards(names)}; }
};

inline WrittenHand hand(std::string_view names) {
    return {{cards(names), {}}};
}

} // namespace zelk::test

namespace zelk::rules {

/// How GoogleTest shows a card.
inline void PrintTo(QZCard card, std::ostream* out) {
    *out << test::text(card);
}

} // namespace zelk::rules
