#pragma once

#include "sandbox/game/Cards.h"
#include "sandbox/state/Coins.h"

#include <optional>

namespace zelk::sandbox {

/// The numbers are those on the wire. Asked of a player, `Draw` also allows an eat and `LayDown` a discard.
enum class ActType { None = 0, Draw = 1, Eat = 2, Discard = 3, LayDown = 4, Accuse = 5, GoOut = 6 };

/// The ways of going out, as bits.
struct GoingOut {
    static constexpr int PLAIN = 1;
    static constexpr int KHAN = 2;       ///< No two related cards. It never comes with another bit.
    static constexpr int TRON = 4;       ///< All ten cards melded.
    static constexpr int DEN = 8;        ///< One player pays for all.
    static constexpr int THONG = 16;     ///< The second game in a row.
    static constexpr int DONG_HOA = 32;  ///< All melds in one suit.
    static constexpr int AFTER_EAT = 64; ///< With the previous player's top discard.
};

/// Cards added to a meld on the table, which any of its cards names.
struct Send {
    int owner = 0;
    Card meldCard = 0;
    Cards cards;
};

/// Each payer gives `amount` to the receiver.
struct Payment {
    static constexpr int KITTY = -1;
    enum class Kind { Ante = 0, Eat = 1, LastRoundEat = 2, Result = 3, WrongAccusation = 4 };

    Kind kind = Kind::Result;
    std::vector<int> payers;
    int receiver = KITTY;
    Coins amount = 0;
};

/// A move as a player asks for it. The dealer fills in the rest when it accepts the move.
struct Act {
    ActType type = ActType::None;
    int player = 0;
    /// The discard; in an accepted draw, the card drawn.
    std::optional<Card> card;
    std::vector<Cards> melds;
    std::vector<Send> sends;
    int accused = -1;
    int goingOut = 0;

    int nextPlayer = 0;
    ActType nextAct = ActType::None;
    std::vector<Payment> payments;
};

} // namespace zelk::sandbox
