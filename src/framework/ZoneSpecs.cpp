/*
 * Works out which stake a player may set in a zone and supplies the built-in zones. `highestStake`
 * gives the limit by level, and `allowedStake` combines it with the player's coins and the zone's
 * lowest stake. Neither changes the zone.
 */
#include "framework/ZoneSpecs.h"

#include "framework/Consts.h"

#include <algorithm>

namespace zelk {

qint64 ZoneSpecs::highestStake(int playerLevel) const {
    // The limit grows from `stake` by `stakePerLevel` for each level above the zone's own, up to
    // `maxStake`. In the first zone below, level 4 gives 5000, and level 20 gives 21,000, cut to
    // 10,000. A player under the zone's level gets less than `stake`, even a negative number. The
    // arithmetic is 64-bit so that a large level cannot overflow it.
    return std::min<qint64>(maxStake, stake + (qint64{playerLevel} - level) * stakePerLevel);
}

int ZoneSpecs::allowedStake(int chosen, int playerLevel, qint64 coins) const {
    constexpr int step = 1000;
    // The coins must cover the stake `COIN_STAKE` times over.
    qint64 cap = std::min(coins / Consts::COIN_STAKE, highestStake(playerLevel));
    // Zones that start at a thousand or more keep to whole thousands: a cap of 7600 becomes 7000.
    if (stake >= step)
        cap -= cap % step;
    // The lowest stake is applied last and so wins even over a smaller cap. With stake 1000 and
    // cap 7000, a choice of 9000 gives 7000 and one of 500 gives 1000. The result never exceeds
    // the larger of `chosen` and `stake`, so it fits an int.
    return static_cast<int>(std::max<qint64>(stake, std::min<qint64>(chosen, cap)));
}

QList<ZoneSpecs> defaultZones() {
    const QStringList landmarks{u"Sân Vận Động"_s, u"Đài Truyền Hình"_s, u"Hàm Cá Mập"_s,  u"Công Viên Nước"_s,
                                u"Bờ Hồ"_s,        u"Nhà Hát Lớn"_s,     u"Chùa Một Cột"_s};
    const QStringList oldTown{u"Cột Cờ"_s,        u"Nhà Thờ"_s,      u"Chợ Đồng Xuân"_s, u"Phố Cổ"_s,
                              u"Cầu Long Biên"_s, u"Bốt Hàng Đậu"_s, u"Văn Miếu"_s};
    const QStringList markets{u"Chợ huyện"_s, u"Bến cảng"_s, u"Cửa khẩu"_s, u"Hội chợ"_s,
                              u"Công viên"_s, u"Siêu thị"_s, u"Cửa hàng"_s, u"Du Thuyền"_s};
    // Members that an entry leaves out keep the defaults of `ZoneSpecs`, such as `canIllegalPlay`
    // and `vipToJoin`.
    return {
        {.name = u"Cược nhỏ"_s,
         .desc = u"Cược 1000 - 50K Bảo"_s,
         .level = 0,
         .stake = 1000,
         .maxStake = 10'000,
         .stakePerLevel = 1000,
         .rooms = landmarks,
         .autoHaGui = true,
         .autoSortCard = true,
         .canLockBoard = false,
         .taiGuiKind = 1,
         .isChuyenQuan = true,
         .coinToJoin = 20'000,
         .isScoreHis = true,
         .arrStake = {1000, 2000, 3000, 4000, 5000, 9000, 10'000}},
        {.name = u"Cược nhỏ"_s,
         .desc = u"Cược 1000 - 50K Bảo"_s,
         .level = 0,
         .stake = 1000,
         .maxStake = 50'000,
         .stakePerLevel = 1000,
         .rooms = oldTown,
         .autoHaGui = true,
         .autoSortCard = true,
         .canLockBoard = true,
         .taiGuiKind = 1,
         .isChuyenQuan = true,
         .coinToJoin = 20'000,
         .isScoreHis = true,
         .arrStake = {1000, 2000, 3000, 4000, 5000, 9000, 10'000, 20'000, 30'000, 40'000, 50'000}},
        {.name = u"Cược lớn"_s,
         .desc = u"Cược 100K - 5K Bảo"_s,
         .level = 6,
         .stake = 100'000,
         .maxStake = 5'000'000,
         .stakePerLevel = 100'000,
         .rooms = landmarks,
         .autoHaGui = false,
         .autoSortCard = true,
         .canLockBoard = true,
         .taiGuiKind = 1,
         .isChuyenQuan = true,
         .coinToJoin = 2'000'000,
         .isScoreHis = true,
         .arrStake = {100'000, 200'000, 300'000, 400'000, 500'000, 1'000'000, 2'000'000, 3'000'000, 4'000'000,
                      5'000'000}},
        {.name = u"Vip"_s,
         .desc = u"Cược 10M - 20MM Bảo"_s,
         .level = 6,
         .stake = 100'000,
         .maxStake = 1'000'000,
         .stakePerLevel = 100'000,
         .rooms = markets,
         .autoHaGui = false,
         .autoSortCard = true,
         .canLockBoard = true,
         .taiGuiKind = 2,
         .isChuyenQuan = true,
         .coinToJoin = 1'000'000,
         .isScoreHis = true,
         .arrStake = {5'000'000, 6'000'000, 7'000'000, 8'000'000, 9'000'000, 10'000'000, 11'000'000, 12'000'000,
                      13'000'000, 14'000'000, 15'000'000, 16'000'000, 17'000'000, 18'000'000, 19'000'000, 20'000'000}},
    };
}

} // namespace zelk
