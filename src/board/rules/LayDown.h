#pragma once

#include "board/rules/Zelk.h"

#include <optional>

namespace zelk::rules {

/// Rows of numbers, as a play record carries them.
using Entries = std::vector<std::vector<int>>;

/// What one play puts on the table, ready to be copied into its record.
struct LayDown {
    /// The card values of each meld, its eaten card first.
    Entries melds{};
    /// Each is: the index of the target's owner, the value of the target's first card, the values sent.
    Entries sends{};
    /// The discard that goes with the play.
    std::optional<QZCard> card{};
};

/// The melds as entries. An eaten card changes places with the first card of its meld.
Entries applyHa(const Zelks& zelks, const Cards& eatCards);

} // namespace zelk::rules
