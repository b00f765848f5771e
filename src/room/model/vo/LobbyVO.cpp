/*
 * Reads lobby counts and player lists, and writes the request that looks for a player.
 */
#include "room/model/vo/LobbyVO.h"

namespace zelk {

void UserCountVO::fromSFSObject(const DataObject& o) {
    for (const QString& zone : o.require<QString>(u"c"_s).split(u';')) {
        QList<int>& rooms = counts.emplace_back();
        // Splitting an empty string would give one empty piece, which fails the number check. An
        // empty zone therefore gets no rooms: "4;;7" gives one room, none, then one.
        for (const QString& room : zone.isEmpty() ? QStringList() : zone.split(u',')) {
            bool isNumber = false;
            rooms << room.toInt(&isNumber);
            if (!isNumber)
                throw BadMessage(u"a user count is not a whole number"_s);
        }
    }
}

void PlayerListVO::fromSFSObject(const DataObject& o) {
    boardName = o.require<QString>(u"b"_s);
    names = o.require<QStringList>(u"n"_s);
    coins = o.require<LongList>(u"c"_s);
}

std::optional<DataObject> FindBoardVO::toSFSObject() const {
    // Typed text such as "123abc" is cut to "123"; with no leading digit the id sent is 0.
    const auto digits = std::ranges::find_if_not(findingUid, [](QChar c) { return c.isDigit(); }) - findingUid.begin();
    return DataObject{{u"u"_s, findingUid.first(digits).toInt()}};
}

} // namespace zelk
