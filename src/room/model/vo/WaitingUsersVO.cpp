/*
 * Reads waiting users from game server messages, either a single arrival or departure or a whole
 * list; both forms share the triple reader fromSFSArray(). A bad triple is an error when it comes
 * alone, but is skipped in a list.
 */
#include "room/model/vo/WaitingUsersVO.h"

namespace zelk {

std::optional<WaitingUserVO> WaitingUserVO::fromSFSArray(const DataArray& array, int index) {
    const auto id = array.get<int>(index);
    const auto name = array.get<QString>(index + 1);
    const auto coin = array.value(index + 2).wholeNumber();
    if (!id || !name || !coin)
        return std::nullopt;
    WaitingUserVO user;
    user.id = *id;
    user.name = *name;
    user.coin = *coin;
    return user;
}

void WaitingUserVO::fromSFSObject(const DataObject& o) {
    if (const auto left = o.get<int>(u"i"_s)) {
        // Only the id is set, so hasLeft() holds afterwards only if the name was still empty
        // before.
        id = *left;
        return;
    }
    const auto came = fromSFSArray(o.require<DataArray>(u"a"_s), 0);
    // An empty name would make hasLeft() take the newcomer for one who left.
    if (!came || came->name.isEmpty())
        throw BadMessage(u"a user without a name came"_s);
    *this = *came;
}

void WaitingUsersVO::fromSFSObject(const DataObject& o) {
    const DataArray flat = o.get<DataArray>(u"v"_s).value_or(DataArray());
    // Seven elements give triples at 0 and 3; the incomplete rest is dropped.
    for (int index = 0; index + 2 < flat.size(); index += 3)
        if (auto user = WaitingUserVO::fromSFSArray(flat, index))
            users.push_back(std::move(*user));
    leaveUids = o.get<IntList>(u"i"_s).value_or(IntList());
}

} // namespace zelk
