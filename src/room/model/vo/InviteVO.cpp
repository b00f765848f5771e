/*
 * Writes outgoing invitations and reads incoming ones. The incoming fields have no keys and are
 * told apart by position alone, so their order and types must match the sender's.
 */
#include "room/model/vo/InviteVO.h"

namespace zelk {

std::optional<DataObject> InviteVO::toSFSObject() const {
    DataObject o{{u"i"_s, invitees}};
    if (byUid)
        o.put(u"u"_s, true);
    return o;
}

void InvitedVO::fromSFSObject(const DataObject& o) {
    const auto v = o.require<DataArray>(u"v"_s);
    z = v.require<Byte>(0);
    r = v.require<Byte>(1);
    b = v.require<Byte>(2);
    name = v.require<QString>(3);
    coin = v.require<qint64>(4);
    stake = v.require<int>(5);
    ga = v.require<qint64>(6);
    taiZelkKind = v.require<Byte>(7);
    isChuyenQuan = v.require<bool>(8);
}

} // namespace zelk
