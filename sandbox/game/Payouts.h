#pragma once

#include "sandbox/game/Act.h"

#include <array>

namespace zelk::sandbox {

class Game;

/// What things cost, in stakes.
struct Stakes {
    static constexpr int ANTE = 1;
    static constexpr int EAT = 1;
    static constexpr int LAST_ROUND_EAT = 4;
    static constexpr int WRONG_ACCUSATION = 1;
    static constexpr std::array BY_PLACE{0, 1, 2, 3};
    static constexpr int NO_MELD = 4;
    static constexpr int GOING_OUT = 5; ///< From each loser; twice as much for all ten cards.
    static constexpr int EXPOSED = 5;   ///< To each other player.
};

/// Clients rank the players by experience alone, so it falls with every place.
constexpr std::array EXPERIENCE_BY_PLACE{8, 4, 2, 1};

/// How a finished game turns out for everyone.
struct Settlement {
    struct Share {
        int experience = 0;
        Coins coins = 0;
        /// The part of a loss that the player's coins did not cover.
        Coins unpaid = 0;
    };

    /// By player index.
    std::vector<Share> shares;
    /// Player indexes, the winner first.
    std::vector<int> places;
    /// What the winner got for the kitty, and what stays in it.
    Coins kittyWon = 0;
    Coins kittyLeft = 0;
};

/// The coins on the table before a game, and the share of a payment that reaches its receiver.
struct Purses {
    std::vector<Coins> players;
    Coins kitty = 0;
    int payoutPercent = 95;
};

/// What the game has added to the kitty so far.
Coins paidIntoKitty(const Game& game);
/// The game must have ended.
Settlement settle(const Game& game, const Purses& purses);

} // namespace zelk::sandbox
