#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"

namespace zelk::sandbox {

/// Takes the players' requests to their dealer: the deal ("a"), moves ("p", "w", "g") and the answer to a ping ("y").
class Playing : public Feature {
public:
    explicit Playing(Sandbox& sandbox);

    /// The owner asked for the deal with these parameters, and the dealer is about to deal.
    Signal<Table&, DataObject> dealRequested;

private:
    void deal(Peer& peer, const DataObject& params);
    void play(const QString& command, Peer& peer, const DataObject& params);
};

} // namespace zelk::sandbox
