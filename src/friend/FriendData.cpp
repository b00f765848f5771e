/*
 * Keeps the player's friends and the open requests in both directions, first from the back end's
 * reply and then from single events. The constructor feeds requests through the same methods as
 * later events, so the checks against duplicates apply to both. Signals are left to the caller.
 */
#include "friend/FriendData.h"

#include "framework/QZUtils.h"
#include "platform/http/Json.h"

#include <QHash>
#include <QJsonArray>

namespace zelk {

FriendData::FriendData(const QJsonValue& data, QString myUid)
    : myLocation(Json::toInt(data[u"l"])), myUid_(std::move(myUid)) {
    // The reply holds parallel lists: "u", "n", "al" and "a" of the friends, "r" and "m" of the requests.
    for (qsizetype i = 0; i < data[u"u"].toArray().size(); ++i) {
        // The list "u" sets the count, and the others are read at the same index; a repeated uid
        // is skipped.
        if (const int uid = Json::toInt(data[u"u"][i]); !find(uid))
            friends << Friend{uid, Json::toText(data[u"n"][i]), Json::toInt(data[u"al"][i]),
                              Json::toInt(data[u"a"][i])};
    }
    for (qsizetype i = 0; i < data[u"r"].toArray().size(); ++i)
        receiveFriendReq(Json::toInt(data[u"r"][i]), Json::toText(data[u"m"][i]));
    for (const QJsonValue uid : data[u"k"].toArray())
        sendReqFriend(Json::toInt(uid));
}

// The pointer leads into `friends`, so do not keep it across an addition, a removal or a sort.
Friend* FriendData::find(int uid) {
    const auto found = std::ranges::find(friends, uid, &Friend::uid);
    return found == friends.end() ? nullptr : &*found;
}

bool FriendData::hasRequestFrom(int uid) const {
    return std::ranges::find(requests, uid, &NamedPlayer::uid) != requests.end();
}

void FriendData::receiveAcceptFriend(int uid, int location, const QString& name) {
    if (!find(uid))
        friends << Friend{uid, name, location, location % 100};
    // Either side may have asked first, so the request is cleared in both directions.
    sendRejectFriendRequest(uid);
    receiveRejectFriend(uid);
}

void FriendData::receiveFriendReq(int uid, const QString& name) {
    if (!hasRequestFrom(uid))
        requests << NamedPlayer{uid, name};
}

void FriendData::receiveRemoveFriend(int uid) {
    friends.removeIf([uid](const Friend& other) { return other.uid == uid; });
    sendRejectFriendRequest(uid);
}

void FriendData::receiveFriendLocation(int uid, int location) {
    if (Friend* found = find(uid))
        found->location = location;
}

void FriendData::sendReqFriend(int uid) {
    if (!sentReqFriendUids.contains(uid))
        sentReqFriendUids << uid;
}

void FriendData::sendRejectFriendRequest(int uid) {
    requests.removeIf([uid](const NamedPlayer& other) { return other.uid == uid; });
}

void FriendData::sort() {
    // The counts are fetched once beforehand, since the sort calls the projection again and again.
    QHash<int, qsizetype> unread;
    for (const Friend& other : friends)
        unread[other.uid] = QZUtils::getChat(myUid_, other.uid).size();
    // Tuples compare from left to right, and `greater` puts the largest first: two unread lines
    // from someone offline beat none from someone online.
    std::ranges::stable_sort(friends, std::greater(), [&](const Friend& other) {
        return std::tuple(unread.value(other.uid), other.isOnline(), other.name);
    });
}

} // namespace zelk
