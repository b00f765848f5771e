#pragma once

#include "sandbox/game/Game.h"

#include <QStringList>

namespace zelk::sandbox {

/// A stake level of the lobby, or a tournament level. Clients learn of it when they log in.
struct Zone {
    QString name;
    QString description;
    QStringList rooms;
    /// The stakes to choose from, lowest first.
    QList<int> stakes;
    int coinToJoin = 0;
    int level = 0;
    int vipToJoin = 0;
    bool isTournament = false;
    bool autoHaGui = true;
    bool autoSortCard = true;
    bool canIllegalPlay = false;
    bool canLockBoard = true;
    bool keepsScores = true;
    /// The defaults of its tables.
    Remeld remeld = Remeld::LastPays;
    bool cardPassing = true;
};

using Zones = std::vector<Zone>;

constexpr int TABLES_PER_ROOM = 30;
/// The lobby shows this zone and the next.
constexpr int FIRST_ZONE_SHOWN = 1;

/// Four ordinary zones, then the three tournament levels.
Zones defaultZones();

/// A lobby room, or one of its tables.
struct Place {
    static constexpr int NO_TABLE = -1;

    int zone = 0;
    int room = 0;
    int table = NO_TABLE;

    /// Reads "1_4" or "1_4_12".
    static std::optional<Place> fromName(const QString& name);

    QString name() const;
    /// The lobby room's name, which is also the id of the group that holds it and its tables.
    QString group() const { return Place{zone, room}.name(); }
    bool isTable() const { return table != NO_TABLE; }
    bool existsIn(const Zones& zones) const;

    auto operator<=>(const Place&) const = default;
};

} // namespace zelk::sandbox
