/*
 * Reads the game data sent after login and installs the zone and stake configuration for the whole
 * program. Stakes are read first because each zone is built with the stake row at its own
 * position. Both lists are completed in local variables and only then written to `Consts`, since a
 * required field may be missing halfway. Optional parts that are absent leave the present
 * configuration in use.
 */
#include "room/model/vo/InitGameVO.h"

#include "framework/Consts.h"

namespace zelk {
namespace {

/// A table's number travels as one signed byte.
constexpr int MAX_TABLES = 128;

/// One element of "zCfig".
struct ZoneConfigVO {
    // Only the name is required; a zone without it makes the whole message fail. Other absent
    // fields become 0, false or empty.
    explicit ZoneConfigVO(const DataObject& o)
        : name(o.require<QString>(u"name"_s)),
          desc(o.get<QString>(u"des"_s).value_or(QString())),
          rooms(o.get<QStringList>(u"rooms"_s).value_or(QStringList())) {
        const auto number = [&](const QString& key) { return o.get<int>(key).value_or(0); };
        const auto flag = [&](const QString& key) { return o.get<bool>(key).value_or(false); };
        level = number(u"level"_s);
        minStake = number(u"stake"_s);
        maxStake = number(u"mStake"_s);
        stakePerLevel = number(u"stakePlv"_s);
        taiGuiKind = number(u"taiGuiKind"_s);
        coinToJoin = number(u"coin"_s);
        vipToJoin = number(u"mVip"_s);
        autoHaGui = flag(u"hagui"_s);
        autoSortCards = flag(u"sortCard"_s);
        canLockBoard = flag(u"lockBoard"_s);
        canIllegalPlay = flag(u"illegalPlay"_s);
        isChuyenQuan = flag(u"isChuyenQuan"_s);
        isScoreHit = flag(u"isScoreHit"_s);
    }

    QString name, desc;
    QStringList rooms;
    int level, minStake, maxStake, stakePerLevel, taiGuiKind, coinToJoin, vipToJoin;
    bool autoHaGui, autoSortCards, canLockBoard, canIllegalPlay, isChuyenQuan, isScoreHit;
};

QList<QList<int>> readStakes(const DataObject& o) {
    // `stake0` decides for all four rows: without it the present table is kept, even if later rows
    // were sent.
    if (!o.contains(u"stake0"_s))
        return Consts::arrStake;
    QList<QList<int>> stakes;
    // The list's size is the index of the row being read, so a missing `stake2` takes row 2 of the
    // present table.
    for (const QString& key : {u"stake0"_s, u"stake1"_s, u"stake2"_s, u"stake3"_s})
        stakes << o.get<IntList>(key).value_or(Consts::arrStake.value(stakes.size()));
    return stakes;
}

QList<ZoneSpecs> readZones(const DataArray& zonesConfig, const QList<QList<int>>& stakes) {
    QList<ZoneSpecs> zones;
    // A zone's number is its position in the message. With four stake rows, a fifth zone asks for
    // row 4 and gets an empty list.
    for (const DataValue& zone : zonesConfig)
        zones << ZoneSpecs::createFromZonesVO(ZoneConfigVO(zone.require<DataObject>()), stakes.value(zones.size()));
    return zones.isEmpty() ? Consts::ZONES : zones;
}

} // namespace

void InitGameVO::fromSFSObject(const DataObject& o) {
    gVO = {.coin = o.require<qint64>(u"c"_s),
           .exp = o.require<int>(u"e"_s),
           .vipScore = o.get<int>(u"v"_s).value_or(0),
           .debtCode = o.get<int>(u"d"_s).value_or(0),
           .giftCount = o.get<int>(u"g"_s).value_or(0)};
    const QList<QList<int>> stakes = readStakes(o);
    const QList<ZoneSpecs> zones = readZones(o.get<DataArray>(u"zCfig"_s).value_or(DataArray()), stakes);

    // Nothing can fail from here on, so a bad message leaves the configuration whole.
    Consts::arrStake = stakes;
    Consts::ZONES = zones;
    // The limit of 128 is itself accepted, because tables count from 0 and the highest number is
    // then 127. A value outside 1 to 128 is ignored.
    if (const auto tables = o.get<int>(u"mb"_s); tables && *tables > 0 && *tables <= MAX_TABLES)
        Consts::maxBoardZone = *tables;
    if (const auto zone = o.get<int>(u"z"_s); zone && Consts::hasZone(*zone))
        Consts::startZone = *zone;
}

void RefreshCoinVO::fromSFSObject(const DataObject& o) {
    coin = o.get<qint64>(u"c"_s).value_or(0);
    // `vip` and `msg` stay unset when absent, so a missing score can be told from a score of 0,
    // unlike the coins.
    vip = o.get<int>(u"v"_s);
    msg = o.get<QString>(u"m"_s);
}

} // namespace zelk
