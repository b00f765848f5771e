#pragma once

#include "platform/gameserver/User.h"

namespace zelk {

/// A lobby room or a game room. A client knows the rooms it has joined, with their users, and those of the groups it
/// has subscribed to, with their counts only.
class Room : public RefCounted {
public:
    Room(QString name, QString groupId, bool isGame)
        : name(std::move(name)), groupId(std::move(groupId)), isGame(isGame) {}

    /// Players and spectators, in the order they came.
    const std::vector<Ref<User>>& userList() const { return users_; }
    std::vector<Ref<User>> playerList() const;
    User* userByName(const QString& userName) const;

    void addUser(User* user);
    void removeUser(const User* user);
    /// Forgets who is there and keeps the counts.
    void clearUsers() { users_.clear(); }
    /// Takes the counts from the user list. Adding and removing do so; call it after a user has changed seats.
    void recount();

    const QString name;
    QString groupId;
    bool isGame;
    bool isPasswordProtected = false;
    /// Everyone in a lobby room; the players alone in a game room.
    int userCount = 0;
    int spectatorCount = 0;
    DataObject variables;

private:
    std::vector<Ref<User>> users_;
};

} // namespace zelk
