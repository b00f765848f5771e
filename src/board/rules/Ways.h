#pragma once

#include "board/rules/Hand.h"
#include "board/rules/Zelk.h"

namespace zelk::rules {

/// Melds to lay down together: they use every lifted card, and beside those only eaten cards.
using Way = Zelks;
using Ways = std::vector<Way>;

/// The ways to lay down the lifted cards that are worth offering, the one with the most cards first.
/// None: refuse with MessageVO::CANT_HA. One: play it. More: let the player choose. applyHa() writes a way out.
Ways tryAutoHa(const Cards& liftCards, const Hand& hand, bool canIllegalPlay);

} // namespace zelk::rules
