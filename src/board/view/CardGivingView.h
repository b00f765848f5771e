#pragma once

#include "framework/Child.h"
#include "platform/Literals.h"

namespace zelk {

/// The deal: face-down cards ripple out from a deck to every seat, gather there, and slip off the table.
class CardGivingView : public Sprite {
public:
    /// When the last card has gone, and the hand may come.
    static constexpr Millis SHOW_HAND_TIME = 5050ms;

    CardGivingView();

    /// Adds a player's share to the deck, and deals nine cards of it.
    void dealTo(int playerIdx, int seat, bool isMine);

    Child<Sprite> noc{this};
};

} // namespace zelk
