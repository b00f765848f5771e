#pragma once

#include "sandbox/server/Peer.h"
#include "sandbox/server/Wiretap.h"

#include <functional>

namespace zelk::sandbox {

/// The reasons of the response "x". The numbers are those on the wire.
enum class ExtError {
    NotEnoughCoins = 0,
    WrongPassword = 1,
    SameAddress = 2,
    AnotherLogin = 3,
    SummaryFailed = 4,
    TourLacksPlayers = 5,
    TourClosed = 6,
    TourNotQualified = 7,
    NoSuchTable = 9,
    DebtOverdue = 10,
    CannotInvite = 11,
    FinalLacksPlayers = 12,
    TourAllLeft = 13,
};

/// Logins, rooms, groups, variables and chat. What the extension's commands mean is up to the features.
class GameServer : public Scope {
public:
    /// May throw `BadMessage`, which drops the request.
    using Command = std::function<void(Peer&, const DataObject& params)>;

    GameServer(Accounts& accounts, const Options& options);

    void onCommand(const QString& command, Command handler);
    void accept(const Ref<Session>& session);
    /// Takes a request as if it had come over the peer's session.
    void handle(Peer& peer, const Message& message);

    /// Logs in without a check, and ends an earlier login of the account.
    Peer& logIn(Account& account, Session* session = nullptr);
    /// Ends the account's login, if it has one, and tells its client that reason.
    void disconnect(const Account& account, DisconnectReason reason = DisconnectReason::Kick);
    /// The next client that logs in gets a login error with that text.
    void refuseNextLogin(const QString& text) { loginRefusal_ = text; }
    Peer* peer(int uid) const;
    /// Everyone logged in but the bots.
    const std::vector<Peer*>& people() const { return people_; }
    /// In the order they came.
    std::vector<Peer*> peersIn(const Room& room) const;

    /// These do nothing while the account is not logged in.
    void send(const Account& account, const Message& message);
    void push(const Account& account, const QString& command, const DataObject& params = {});
    void pushError(const Account& account, ExtError error);
    /// To everyone in the room.
    void push(const Room& room, const QString& command, const DataObject& params = {});

    Room* room(const QString& name) const;
    Room& openRoom(const QString& name, const QString& group, bool isGame, const DataObject& variables = {});
    /// The peer hears that it joined the new room before it hears that it left the old one.
    void move(Peer& peer, Room& room, int playerId = User::NO_SEAT);
    void leaveRoom(Peer& peer);
    void changeSeat(Peer& peer, int playerId);
    /// Tells of those that differ. A null value deletes its variable.
    void setVariables(Room& room, const DataObject& values);
    void setVariables(Peer& peer, const DataObject& values);
    void setLocked(Room& room, bool isLocked);

    Wiretap wiretap;

    Signal<Peer&> loggedIn;
    /// Before the peer leaves its room.
    Signal<Peer&> loggingOut;
    /// The peer asks for a room by its name; whoever knows of the room moves or refuses it.
    Signal<Peer&, QString> roomRequested;
    /// After a move, this comes first and `entered` second.
    Signal<Peer&, Room&> left;
    Signal<Peer&, Room&> entered;

private:
    void onMessage(Session& session, const Message& message);
    void onLogin(Session& session, const DataObject& body);
    void onSubscribe(Peer& peer, const QString& group);
    void onAccountChanged(const Account& account);
    Peer* peerOf(const Session& session) const;
    void logOut(Peer& peer);

    /// Takes the peer out of its room, tells the others, and returns what the peer itself is to be told.
    Message vacate(Peer& peer);
    void tellMembers(const Room& room, const Message& message);
    void tellMembersAndSubscribers(const Room& room, const Message& message);

    Accounts& accounts_;
    std::map<QString, Command> commands_;
    std::map<int, std::shared_ptr<Peer>> peers_;
    std::vector<Peer*> people_;
    std::map<QString, Ref<Room>> rooms_;
    std::optional<QString> loginRefusal_;
};

} // namespace zelk::sandbox
