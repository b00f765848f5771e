#pragma once

#include "board/model/BoardModel.h"
#include "board/signals/TableSignals.h"

namespace zelk {

class Context;
class IConnectionService;

/// Keeps the player list, and announces who joins, leaves and moves.
class BoardLogic {
public:
    /// Rebuilds the list from the room, with new players: every count of the last game goes with the old ones.
    void updatePlayers();
    /// At the end of the list, whatever the user's player id.
    void addPlayer(User* user);
    void removePlayer(const User* user);

    /// The players whom the server keeps in the running game, whether or not they are in the room.
    std::vector<Ref<User>> keptPlayers() const;

private:
    void removeAt(int index);
    void removeAll();
    void announceFrom(int firstNewIndex);

    Inject<Context> context_;
    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<PlayerJoinedSignal> playerJoinedSignal_;
    Inject<PlayerLeavedSignal> playerLeavedSignal_;
    Inject<SeatChangedSignal> seatChangedSignal_;
};

} // namespace zelk
