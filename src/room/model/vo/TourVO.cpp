/*
 * Reads the tournament message and names the stages of its final level.
 */
#include "room/model/vo/TourVO.h"

namespace zelk {

void TourVO::fromSFSObject(const DataObject& o) {
    const int kind = o.require<Byte>(u"t"_s);
    // Tournament zones follow the normal ones, so kinds 0 to 2 map onto the three zones after
    // them.
    zone = kind + Consts::NORMAL_ZONES_COUNT;
    joinable = o.require<bool>(u"j"_s);
    openTime = o.require<int>(u"o"_s);
    closeTime = o.require<int>(u"c"_s);
    period = o.require<int>(u"p"_s);
    duration = o.require<int>(u"d"_s);
    lastRound = o.require<Byte>(u"r"_s);
    tourFee = o.require<int>(u"f"_s);
    firstArrangeDelay = o.require<int>(u"e"_s);
    playing = o.require<bool>(u"g"_s);
    maxRound = o.require<Byte>(u"m"_s);
    tourLevel = o.get<Byte>(u"h"_s).value_or(-1);
    // The check comes after the fields are filled, so an object whose reading threw must not be
    // used.
    if (kind < 0 || kind > 2 || !Consts::hasZone(zone) || period <= 0)
        throw BadMessage(u"no such tournament can be held"_s);
}

QString TourVO::thiDinhName() const {
    const QStringList stages{u"vòng loại"_s, u"vòng tứ kết"_s, u"vòng bán kết"_s, u"trận chung kết"_s};
    // Level 2 is index 0 and level 5 is index 3. The level -1 gives index -3, for which `value`
    // returns an empty string.
    return stages.value(tourLevel - 2);
}

} // namespace zelk
