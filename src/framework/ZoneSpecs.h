#pragma once

#include <QStringList>

namespace zelk {

/// One zone, a stake level of the lobby: its rooms, its rules and what it takes to enter.
struct ZoneSpecs {
    QString name;
    QString desc;
    /// The title level that the zone is meant for.
    int level = 0;
    /// The lowest stake, and that of a table which has set none.
    int stake = 0;
    int maxStake = 0;
    int stakePerLevel = 0;
    QStringList rooms;
    /// The client proposes what to lay down and send.
    bool autoHaGui = false;
    bool autoSortCard = false;
    bool canLockBoard = false;
    /// Illegal eats are let through, and players may accuse each other of them.
    bool canIllegalPlay = false;
    /// The default re-meld rule; see `Consts::VAR_TAI_GUI`.
    int taiGuiKind = 0;
    /// The default of card passing.
    bool isChuyenQuan = false;
    qint64 coinToJoin = 0;
    int vipToJoin = 0;
    /// The score-keeping mode is offered.
    bool isScoreHis = false;
    /// Empty in a tournament zone.
    QList<int> arrStake;
    /// The kitty rule may be switched on.
    bool canNuoiGa = true;

    /// From a zone of the server's configuration, whose record belongs to the lobby's protocol.
    template <class ZoneConfig>
    static ZoneSpecs createFromZonesVO(const ZoneConfig& zone, const QList<int>& arrStake) {
        return {.name = zone.name,
                .desc = zone.desc,
                .level = zone.level,
                .stake = zone.minStake,
                .maxStake = zone.maxStake,
                .stakePerLevel = zone.stakePerLevel,
                .rooms = zone.rooms,
                .autoHaGui = zone.autoHaGui,
                .autoSortCard = zone.autoSortCards,
                .canLockBoard = zone.canLockBoard,
                .canIllegalPlay = zone.canIllegalPlay,
                .taiGuiKind = zone.taiGuiKind,
                .isChuyenQuan = zone.isChuyenQuan,
                .coinToJoin = zone.coinToJoin,
                .vipToJoin = zone.vipToJoin,
                .isScoreHis = zone.isScoreHit,
                .arrStake = arrStake};
    }

    /// The highest stake that a player of this level may set here.
    qint64 highestStake(int playerLevel) const;
    /// The stake nearest to `chosen` that the player's level and coins allow at a table.
    int allowedStake(int chosen, int playerLevel, qint64 coins) const;
};

/// The zones until the server sends its own.
QList<ZoneSpecs> defaultZones();

} // namespace zelk
