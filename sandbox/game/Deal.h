#pragma once

#include "sandbox/game/Cards.h"

#include <optional>

namespace zelk {
class Random;
}

namespace zelk::sandbox {

/// What a test fixes of a deal. Whatever it leaves open (whole hands, the rest of a hand or of the stock) is shuffled.
struct StackedDeck {
    /// By player index.
    std::vector<Cards> hands;
    /// In the order of drawing.
    Cards stock;
    std::optional<int> firstPlayer;
};

/// The cards at the start of a game: ten for the first player, nine for the others, and four draws a player less one.
struct Deal {
    std::vector<Cards> hands;
    Cards stock;
    int firstPlayer = 0;

    /// Throws `std::invalid_argument` when the stacked cards do not fit such a deal.
    static Deal shuffled(int players, int firstPlayer, Random& random, const StackedDeck& stacked = {});
};

} // namespace zelk::sandbox
