#pragma once

#include "platform/gameserver/DataObject.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Payouts.h"

/// A game's messages. A `viewer` is a player index, or none for a spectator.
namespace zelk::sandbox::TableWire {

/// "p", "w" or "g", in either direction.
QString commandOf(ActType type);
/// Throws `BadMessage`.
Act readAct(const DataObject& params);
/// As a client asks for it.
DataObject request(const Act& act);
/// As the dealer tells of it.
DataObject echo(const Act& act, std::optional<int> viewer);

DataObject deal(const Deal& deal, std::optional<int> viewer);
DataObject start(const Game& game, Millis addedTime);
/// `uids` go by player index.
DataObject summary(const Game& game, const Settlement& settlement, const IntList& uids, const QString& logId);

} // namespace zelk::sandbox::TableWire
