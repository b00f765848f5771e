#pragma once

#include "sandbox/game/Act.h"
#include "sandbox/server/Peer.h"
#include "sandbox/state/Zones.h"

namespace zelk::sandbox {

class Sandbox;

/// Another person on the game server, moved by a test. Its requests take effect at once and pass the same checks as a
/// client's; it stays logged in until `logOut`.
class ScriptedUser : public Scope {
public:
    ScriptedUser(Sandbox& sandbox, const NewAccount& first);
    /// Logs an existing account in, and so throws out a client that was using it.
    ScriptedUser(Sandbox& sandbox, Account& existing);

    /// A lobby room or a table.
    void join(Place place, const QString& password = {});
    void leave();
    void logOut();
    /// Sends the text as it is: a client would put its name and a colon first.
    void say(const QString& text);
    void request(const QString& command, const DataObject& params = {});
    /// Makes the move under its own player index.
    void play(Act act);

    /// The parameters of each response to that command so far, oldest first.
    std::vector<DataObject> received(const QString& command) const;
    const std::vector<Message>& inbox() const { return inbox_; }

    Account& account;

private:
    void send(MessageType type, const DataObject& body);

    Sandbox& sandbox_;
    std::vector<Message> inbox_;
};

} // namespace zelk::sandbox
