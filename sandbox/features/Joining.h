#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"

namespace zelk::sandbox {

/// The ways to a table: by its number ("j"), by quick join ("q"), by another player ("f") or by an unfinished game
/// ("r").
class Joining : public Feature {
public:
    explicit Joining(Sandbox& sandbox);

    /// Offers a player the way back to an unfinished game ("m"); false when there is none.
    bool offerResume(const Account& account);
    /// The first table of the zone that seats nobody and has no password.
    Table* emptyTableIn(int zone);

private:
    void join(Peer& peer, const DataObject& params);
    void quickJoin(Peer& peer, const DataObject& params);
    void findPlayer(Peer& peer, const DataObject& params);
    bool mayPassLock(const Account& account, const Table& table, const DataObject& params);
};

} // namespace zelk::sandbox
