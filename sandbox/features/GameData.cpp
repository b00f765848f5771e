/*
 * Greets each person who logs in with a single "ig" message, which joins the player's own numbers
 * to the settings of the zones. greet runs on the loggedIn signal, skips bots, and collects one
 * entry from describe for each zone.
 */
#include "sandbox/features/GameData.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {
namespace {

// The first and last stakes are read without a test, so each zone needs at least one, tournaments
// included.
DataObject describe(const Zone& zone) {
    return {{u"name"_s, zone.name},
            {u"des"_s, zone.description},
            {u"level"_s, zone.level},
            {u"stake"_s, zone.stakes.front()},
            {u"mStake"_s, zone.stakes.back()},
            {u"stakePlv"_s, zone.stakes.front()},
            {u"rooms"_s, zone.rooms},
            {u"hagui"_s, zone.autoHaGui},
            {u"sortCard"_s, zone.autoSortCard},
            {u"lockBoard"_s, zone.canLockBoard},
            {u"illegalPlay"_s, zone.canIllegalPlay},
            {u"taiGuiKind"_s, int(zone.remeld)},
            {u"isChuyenQuan"_s, zone.cardPassing},
            {u"coin"_s, zone.coinToJoin},
            {u"mVip"_s, zone.vipToJoin},
            {u"isScoreHit"_s, zone.keepsScores}};
}

} // namespace

GameData::GameData(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.loggedIn.add(this, &GameData::greet);
}

void GameData::greet(Peer& peer) {
    const Account& account = peer.account;
    if (account.isBot)
        return;
    DataObject data{{u"c"_s, account.coins()},  {u"e"_s, account.experience()}, {u"g"_s, account.gifts},
                    {u"v"_s, account.vipScore}, {u"d"_s, account.debtCode},     {u"mb"_s, TABLES_PER_ROOM},
                    {u"z"_s, FIRST_ZONE_SHOWN}};
    DataArray zones;
    for (const Zone& zone : sandbox_.zones) {
        // zones.size() is read before the entry is added, so the key carries the zone's position.
        // A tournament keeps its position but gets no key: if zone 2 is one, the keys run stake0,
        // stake1, stake3.
        if (!zone.isTournament)
            data.put(u"stake%1"_s.arg(zones.size()), zone.stakes);
        zones.add(describe(zone));
    }
    sandbox_.game.push(account, u"ig"_s, data.put(u"zCfig"_s, zones));
}

} // namespace zelk::sandbox
