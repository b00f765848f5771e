#pragma once

#include <QList>
#include <QString>

class QJsonValue;

namespace zelk {

struct NamedPlayer {
    int uid = 0;
    QString name;
};

struct Friend {
    bool isOnline() const { return app > 0; }

    int uid = 0;
    QString name;
    /// See `QZMsg::getLocationName`.
    int location = 0;
    /// Which of the maker's games the friend is in; 0 when offline.
    int app = 0;
};

/// The signed-in player's friends, and the requests in both directions. Nobody is in a list twice.
class FriendData {
public:
    /// From the back end's friend list.
    FriendData(const QJsonValue& data, QString myUid);

    /// Null for anyone else.
    Friend* find(int uid);
    bool hasRequestFrom(int uid) const;

    void receiveAcceptFriend(int uid, int location, const QString& name);
    void receiveFriendReq(int uid, const QString& name);
    void receiveRemoveFriend(int uid);
    void receiveRejectFriend(int uid) { sentReqFriendUids.removeAll(uid); }
    void receiveFriendLocation(int uid, int location);
    void sendReqFriend(int uid);
    void sendRejectFriendRequest(int uid);

    /// Most unread lines first, then those who are online, then from Z to A.
    void sort();

    QList<Friend> friends;
    /// Those who have asked me, in the order of arrival.
    QList<NamedPlayer> requests;
    QList<int> sentReqFriendUids;
    int myLocation = 0;

private:
    QString myUid_;
};

} // namespace zelk
