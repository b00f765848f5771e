#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"

namespace zelk::sandbox {

/// Invitations to a table ("i"). One also opens the lock of that table.
class Invitations : public Feature {
public:
    explicit Invitations(Sandbox& sandbox);

    /// Whether the account was invited to the table; it no longer is afterwards.
    bool redeem(const Account& account, const Table& table) { return open_.erase({account.uid, table.place()}) > 0; }

    /// A bot sits down at a free table of the zone and invites the player, who must be online and at no table.
    /// Returns the table, or null when there is none. "/sandbox/invite?name=..." asks for it from outside.
    Table* inviteFromBot(Account& guest, int zone = 1);

    /// Someone who is at no table was invited to this one.
    Signal<Peer&, Table&> invited;

private:
    void invite(Peer& host, const DataObject& params);
    void send(const Account& host, Table& table, Peer& guest);

    std::set<std::pair<int, Place>> open_;
};

} // namespace zelk::sandbox
