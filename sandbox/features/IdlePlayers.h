#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"

#include <set>

namespace zelk::sandbox {

/// The people who are logged in but at no table, for the clients that subscribed with "+" to invite them: the list
/// at once, then a notice "n" as each comes or goes, until "-".
class IdlePlayers : public Feature {
public:
    explicit IdlePlayers(Sandbox& sandbox);

    bool isSubscribed(const Account& account) const { return subscribers_.contains(account.uid); }

private:
    std::set<int> idle() const;
    void update();

    std::set<int> subscribers_;
    std::set<int> shown_;
};

} // namespace zelk::sandbox
