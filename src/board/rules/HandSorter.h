#pragma once

#include "board/rules/Planner.h"

namespace zelk::rules {

/// Arranges the hand: the melds first, then chains of cards that could still meld, then the loose cards by value.
/// The result depends on the order it starts from, so a second call may change it again.
void sortCard(Hand& hand, const Table& table);

} // namespace zelk::rules
