#pragma once

#include "platform/gameserver/Session.h"
#include "sandbox/state/Accounts.h"

namespace zelk::sandbox {

/// Someone logged in to the game server: a client, or a bot or a scripted user, which have no session.
/// It ends at the logout, so whatever outlasts an event keeps the account instead.
struct Peer {
    Account& account;
    Ref<User> user;
    Ref<Session> session;
    /// The one room that the peer is in; null at the entrance.
    Ref<Room> room;
    std::set<QString> subscribedGroups;
    /// What a peer without a session is sent.
    Signal<Message> received;
};

} // namespace zelk::sandbox
