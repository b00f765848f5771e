#pragma once

#include "board/rules/Hand.h"
#include "board/rules/LayDown.h"

namespace zelk::rules {

/// The melds on the table, as the local player sees them. The default is a table without any.
struct Table {
    /// Each player's laid melds, by player index.
    std::vector<Zelks> zelks{};
    int myIdx = 0;
    /// With kind 0 cards may be sent onto one's own melds only.
    int taiGuiKind = 0;
};

/// A lay-down with its sends.
struct Plan {
    /// The melds to lay down, eaten cards included.
    Zelks showZelks;
    /// For the preview: each meld on the table that takes cards, as it would be afterwards.
    Zelks guiZelks;
    /// The cards that stay in the hand, in hand order.
    Cards rest;
    LayDown act;

    bool empty() const { return showZelks.empty() && guiZelks.empty(); }
};

/// The plan that leaves the fewest points; of equal plans the first found. An exposed player's plan is empty.
/// Sends are greedy, so with melds on the table a better plan is missed now and then.
Plan autoHaGui(const Hand& hand, const Table& table);

/// The best of the plans that leave at most `maxLeft` cards. `alsoEaten` is a card to be eaten with the play.
std::optional<Plan> planLeaving(std::size_t maxLeft, const Hand& hand, const Table& table,
                                std::optional<QZCard> alsoEaten = {});

/// A discard in the lay-down turn, with the melds that carry the eaten cards; nothing when it exposes the player.
std::optional<LayDown> autoHaDanh(const Hand& hand, QZCard playCard);

} // namespace zelk::rules
