#pragma once

#include "board/rules/CardSet.h"
#include "board/rules/Hand.h"
#include "board/rules/Zelk.h"

#include <array>

namespace zelk::rules {

/// Lists the choices of three-card melds that, with the forced melds, carry all the eaten cards of a hand.
class MeldSearch {
public:
    /// Ten cards make no more than three melds.
    static constexpr std::size_t MAX_MELDS = 3;

    /// Melds that share no card.
    struct Choice {
        std::array<std::size_t, MAX_MELDS> positions{};
        std::size_t size = 0;
        CardSet used;
        /// No later meld can be added.
        bool isFull = true;

        /// Positions in threeCardMelds().
        std::span<const std::size_t> melds() const { return {positions.data(), size}; }
    };

    /// Takes the hand's bindings as they stand.
    explicit MeldSearch(const Hand& hand);

    const Zelks& forcedMelds() const { return forced_; }
    const Zelks& threeCardMelds() const { return melds_; }
    /// The hand cards outside the forced melds, last to first, the bound ones at the end.
    const Cards& freeCards() const { return free_; }

    /// Depth first: each choice comes before those that extend it.
    const std::vector<Choice>& choices() const { return choices_; }
    /// The forced melds followed by the chosen ones.
    Zelks meldsOf(const Choice& choice) const;

private:
    void extend(Choice choice, std::size_t from);

    Zelks forced_;
    Zelks melds_;
    Cards free_;
    CardSet openEatCards_;
    std::vector<Choice> choices_;
};

} // namespace zelk::rules
