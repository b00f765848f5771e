/*
 * Builds the lobby's zones and converts places to and from their names. A zone's number is its
 * position in the list, and a room's number its position in the zone's rooms. Reading a name
 * checks only its form; existsIn then tells whether the zones have such a place.
 */
#include "sandbox/state/Zones.h"

#include "platform/Literals.h"

namespace zelk::sandbox {

Zones defaultZones() {
    const QStringList sights{u"Sân Vận Động"_s, u"Đài Truyền Hình"_s, u"Hàm Cá Mập"_s,  u"Công Viên Nước"_s,
                             u"Bờ Hồ"_s,        u"Nhà Hát Lớn"_s,     u"Chùa Một Cột"_s};
    const QStringList oldTown{u"Cột Cờ"_s,        u"Nhà Thờ"_s,      u"Chợ Đồng Xuân"_s, u"Phố Cổ"_s,
                              u"Cầu Long Biên"_s, u"Bốt Hàng Đậu"_s, u"Văn Miếu"_s};
    const QStringList markets{u"Chợ huyện"_s, u"Bến cảng"_s, u"Cửa khẩu"_s, u"Hội chợ"_s,
                              u"Công viên"_s, u"Siêu thị"_s, u"Cửa hàng"_s, u"Du Thuyền"_s};
    // A tournament level has a single room named like the zone and a single stake of 1. Fields
    // left out keep the defaults of Zone, so joining takes 0 coins.
    const auto tournament = [](const QString& name) {
        return Zone{.name = name,
                    .description = name,
                    .rooms = {name},
                    .stakes = {1},
                    .isTournament = true,
                    .canLockBoard = false};
    };
    // The order is part of every place name: "3_0" is the first room of the fourth zone, and the
    // tournaments are zones 4 to 6.
    return {
        {.name = u"Tập sự"_s,
         .description = u"Cược 1000 - 10K Bảo"_s,
         .rooms = sights,
         .stakes = {1000, 2000, 3000, 4000, 5000, 9000, 10'000},
         .coinToJoin = 20'000,
         .canLockBoard = false},
        {.name = u"Cược nhỏ"_s,
         .description = u"Cược 1000 - 50K Bảo"_s,
         .rooms = oldTown,
         .stakes = {1000, 2000, 3000, 4000, 5000, 9000, 10'000, 20'000, 30'000, 40'000, 50'000},
         .coinToJoin = 20'000},
        {.name = u"Cược lớn"_s,
         .description = u"Cược 100K - 5M Bảo"_s,
         .rooms = sights,
         .stakes = {100'000, 200'000, 300'000, 400'000, 500'000, 1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000},
         .coinToJoin = 2'000'000,
         .level = 6,
         .autoHaGui = false},
        {.name = u"Vip"_s,
         .description = u"Cược 5M - 20M Bảo"_s,
         .rooms = markets,
         .stakes = {5'000'000, 10'000'000, 15'000'000, 20'000'000},
         .coinToJoin = 100'000'000,
         .level = 6,
         .autoHaGui = false,
         .remeld = Remeld::EachPays},
        tournament(u"Thi Hương"_s),
        tournament(u"Thi Hội"_s),
        tournament(u"Thi Đình"_s),
    };
}

std::optional<Place> Place::fromName(const QString& name) {
    const QStringList numbers = name.split(u'_');
    // Missing or unreadable numbers become 0 here instead of failing, which the next check
    // catches.
    const Place place{numbers.value(0).toInt(), numbers.value(1).toInt(),
                      numbers.size() > 2 ? numbers[2].toInt() : NO_TABLE};
    // Only a name that is written back identically is accepted. "01_4" would come back as "1_4",
    // and "1_4_12_7" as "1_4_12", so both give nothing. "-1_4" passes, and is left to existsIn.
    return place.name() == name ? std::optional(place) : std::nullopt;
}

QString Place::name() const {
    const QString lobbyRoom = u"%1_%2"_s.arg(zone).arg(room);
    return isTable() ? u"%1_%2"_s.arg(lobbyRoom).arg(table) : lobbyRoom;
}

bool Place::existsIn(const Zones& zones) const {
    // The zone is checked before it is used as an index. NO_TABLE is allowed, since it stands for
    // the lobby room itself; tables run from 0 to 29.
    return zone >= 0 && zone < std::ssize(zones) && room >= 0 && room < zones[zone].rooms.size() && table >= NO_TABLE &&
           table < TABLES_PER_ROOM;
}

} // namespace zelk::sandbox
