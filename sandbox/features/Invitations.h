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

    /// Someone who is at no table was invited to this one.
    Signal<Peer&, Table&> invited;

private:
    void invite(Peer& host, const DataObject& params);

    std::set<std::pair<int, Place>> open_;
};

} // namespace zelk::sandbox
