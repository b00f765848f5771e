/*
 * Converts the seating messages and keeps the lists of who asked to play and who may. Users go by
 * name on the client and by number on the wire, so the uids are converted here in both directions.
 */
#include "board/model/vo/SeatingVO.h"

#include "board/model/vo/Wire.h"
#include "platform/gameserver/User.h"

namespace zelk {

// The kicker is not sent, and "c" appears only with a yes to somebody else's vote.
std::optional<DataObject> KickVO::toSFSObject() const {
    DataObject o{{u"i"_s, kickee.toInt()}};
    if (confirm)
        o.put(u"c"_s, true);
    return o;
}

void KickVO::fromSFSObject(const DataObject& o) {
    kicker = QString::number(o.require<int>(u"k"_s));
    kickee = QString::number(o.require<int>(u"i"_s));
}

void UserListInBoardVO::fromSFSObject(const DataObject& o) {
    userList = wire::optional<IntList>(o, u"l"_s);
    reqUserList = wire::optional<IntList>(o, u"r"_s);
    acceptedUserList = wire::optional<IntList>(o, u"a"_s);
}

void UserListInBoardVO::removeUser(const User& user) {
    // An empty name would convert to uid 0 and remove that entry.
    if (user.name.isEmpty())
        return;
    acceptedUserList.removeAll(user.name.toInt());
    reqUserList.removeAll(user.name.toInt());
}

// Moves the uid from the requests to the accepted, so it does not stand in both lists; accepting
// twice adds it once.
void UserListInBoardVO::addAcceptUser(int uid) {
    reqUserList.removeAll(uid);
    if (!acceptedUserList.contains(uid))
        acceptedUserList << uid;
}

void UserListInBoardVO::addReqUser(int uid) {
    if (!reqUserList.contains(uid))
        reqUserList << uid;
}

std::optional<DataObject> ReqOrAcceptPlayVO::toSFSObject() const {
    return DataObject{{u"u"_s, uid}};
}

void ReqOrAcceptPlayVO::fromSFSObject(const DataObject& o) {
    uid = o.require<int>(u"u"_s);
}

void BoardStartCounterVO::fromSFSObject(const DataObject& o) {
    timeLeft = o.require<Byte>(u"t"_s);
}

} // namespace zelk
