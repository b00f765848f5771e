/*
 * Tracks who is online without a table and tells subscribers of the changes. Logins, logouts and
 * room entries all lead to update, which compares a fresh idle() with shown_, the set as last
 * announced, and sends the difference.
 */
#include "sandbox/features/IdlePlayers.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {
namespace {

DataArray triple(const Account& account) {
    return {account.uid, account.name, account.coins()};
}

} // namespace

IdlePlayers::IdlePlayers(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"+"_s, [this](Peer& peer, const DataObject&) {
        // Asking twice still makes one subscription.
        subscribers_.insert(peer.account.uid);
        // Three values for each player in one flat list, without nesting; a notice of a single
        // arrival carries the triple as it is.
        DataArray flat;
        for (const int uid : idle())
            if (uid != peer.account.uid)
                for (const DataValue& value : triple(*sandbox_.accounts.find(uid)))
                    flat.add(value);
        sandbox_.game.push(peer.account, u"+"_s, {{u"v"_s, flat}});
    });
    sandbox.game.onCommand(u"-"_s, [this](Peer& peer, const DataObject&) { subscribers_.erase(peer.account.uid); });
    sandbox.game.loggingOut.add(this, [this](Peer& peer) {
        // Unsubscribing comes before update, so no notice goes to the player who is leaving.
        subscribers_.erase(peer.account.uid);
        update();
    });
    sandbox.game.loggedIn.add(this, [this](Peer&) { update(); });
    sandbox.game.entered.add(this, [this](Peer&, Room&) { update(); });
    // Without this start, people already online would be announced as new at the first update.
    shown_ = idle();
}

std::set<int> IdlePlayers::idle() const {
    std::set<int> found;
    for (const Peer* peer : sandbox_.game.people())
        if (!sandbox_.tables.of(peer->account) && !peer->account.isModerator)
            found.insert(peer->account.uid);
    return found;
}

void IdlePlayers::update() {
    const std::set<int> now = idle();
    for (const int subscriber : subscribers_) {
        const Account* to = sandbox_.accounts.find(subscriber);
        // If shown_ is {1, 2, 3} and now is {2, 4}, a subscriber hears that 1 and 3 went and 4
        // came, but nothing about itself.
        for (const int uid : shown_)
            if (!now.contains(uid) && uid != subscriber)
                sandbox_.game.push(*to, u"n"_s, {{u"i"_s, uid}});
        for (const int uid : now)
            if (!shown_.contains(uid) && uid != subscriber)
                sandbox_.game.push(*to, u"n"_s, {{u"a"_s, triple(*sandbox_.accounts.find(uid))}});
    }
    // Replaced only after the loop, since each subscriber's notices are measured against the same
    // old set.
    shown_ = now;
}

} // namespace zelk::sandbox
