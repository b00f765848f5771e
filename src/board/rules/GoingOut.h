#pragma once

#include "board/rules/Planner.h"

namespace zelk::rules {

/// How far the local player is in the game and in this turn.
struct Turn {
    /// Dealt, drawn and eaten cards less discards: 9 between turns, 10 after a draw or an eat.
    int numCard = 9;
    /// In this game, even if that card has since been eaten or passed on.
    bool hasDiscarded = true;
    /// The top of the previous player's pile.
    std::optional<QZCard> prvDiscard{};
};

/// The kinds of going out, by their flags in a play record.
enum class UType {
    Normal = 1,
    /// No two cards could ever share a meld, before the player's first discard.
    Khan = 2,
    /// By eating the previous player's discard.
    ByEating = 64,
};

/// A play that goes out.
struct UInfo {
    UType uType;
    LayDown act;
};

/// How the local player can go out now, if at all.
std::optional<UInfo> getUInfo(const Hand& hand, const Table& table, const Turn& turn);

} // namespace zelk::rules
