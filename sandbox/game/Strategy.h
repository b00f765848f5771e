#pragma once

#include "sandbox/game/Act.h"

namespace zelk::sandbox {

class Game;

/// A sensible move for the player whose turn it is, judged from that player's cards and the open ones only.
Act botMove(const Game& game);

/// The move that the dealer makes for a player who is away or too slow: it neither eats nor goes out unasked.
Act standInMove(const Game& game);

} // namespace zelk::sandbox
