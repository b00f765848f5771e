/*
 * Converts table identifiers between the compact "zone_room_table" form and the text shown to
 * players.
 */
#include "room/model/vo/BoardID.h"

#include "framework/Consts.h"

#include <QRegularExpression>

namespace zelk {

std::optional<BoardID> BoardID::fromBoardName(const QString& name) {
    static const QRegularExpression pattern(uR"(\A(\d)_(\d)_(\d{1,6})\z)"_s);
    const QRegularExpressionMatch match = pattern.match(name);
    // Without a match the captures are empty and convert to 0, so `id` counts only once `hasMatch`
    // is checked. Six digits at most keep the table number within an `int`.
    const BoardID id{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    return match.hasMatch() && Consts::hasZone(id.z) ? std::optional(id) : std::nullopt;
}

QString BoardID::boardName() const {
    const ZoneSpecs zone = Consts::zone(z);
    // Table numbers start at 0 but are shown from 1, so 12 reads as 13. A room index outside the
    // list leaves that part blank.
    return u"%1/ %2/ Bàn %3"_s.arg(zone.name, zone.rooms.value(r), QString::number(b + 1));
}

QString BoardID::boardId() const {
    return u"%1_%2_%3"_s.arg(z).arg(r).arg(b);
}

void BoardIDVO::fromSFSObject(const DataObject& o) {
    bid = BoardID::fromBoardName(o.get<QString>(u"b"_s).value_or(QString()));
}

} // namespace zelk
