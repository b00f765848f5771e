/*
 * Builds the request body for each kind of move, leaving out options that do not apply. Kinds
 * without their own override send just the zone.
 */
#include "room/model/vo/JoinVO.h"

namespace zelk {

std::optional<DataObject> BaseJoinVO::toSFSObject() const {
    return DataObject{{u"z"_s, Byte(zone)}};
}

std::optional<DataObject> NormalJoinVO::toSFSObject() const {
    DataObject o{{u"v"_s, ByteList{Byte(zone), Byte(room), Byte(board)}}};
    // An invitation takes precedence: a password set alongside it is not sent.
    if (isInvited)
        o.put(u"i"_s, true);
    else if (!pw.isEmpty())
        o.put(u"w"_s, pw);
    return o;
}

std::optional<DataObject> QuickJoinVO::toSFSObject() const {
    DataObject o{{u"z"_s, Byte(zone)}};
    if (min != -1)
        o.put(u"i"_s, min);
    if (max != -1)
        o.put(u"a"_s, max);
    // Once -1 is ruled out, 0 is sent as false and 1 as true.
    if (hasGa != -1)
        o.put(u"g"_s, hasGa == 1);
    if (hasTaiZelk != -1)
        o.put(u"u"_s, Byte(hasTaiZelk));
    return o;
}

} // namespace zelk
