#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"

#include <set>

namespace zelk::sandbox {

class Table;

/// What the people at a table decide for it: its settings ("e"), who of the spectators may play ("ul", "rp",
/// "ap") and whom to send away ("k").
class TableCustoms : public Feature {
public:
    explicit TableCustoms(Sandbox& sandbox);

    /// The spectators who asked to play at the table, and those who were let in, by uid.
    IntList requests(const Table& table) const;
    IntList accepted(const Table& table) const;

private:
    struct Asking {
        IntList requests;
        IntList accepted;
    };
    struct KickVote {
        int kickee = 0;
        std::set<int> agreed;
    };

    void configure(Peer& peer, const DataObject& params);
    void sendLists(Peer& peer, const DataObject&);
    void askToPlay(Peer& peer, const DataObject&);
    void accept(Peer& peer, const DataObject& params);
    void kick(Peer& peer, const DataObject& params);
    void countVotes(Table& table);
    void onLeft(Peer& peer, Room& room);

    std::map<const Table*, Asking> asking_;
    std::map<const Table*, KickVote> votes_;
};

} // namespace zelk::sandbox
