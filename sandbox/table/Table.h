#pragma once

#include "sandbox/state/Zones.h"
#include "sandbox/table/Cashier.h"
#include "sandbox/table/Dealer.h"

namespace zelk {
class Random;
}

namespace zelk::sandbox {

class GameServer;
class Tables;

/// What every table works with.
struct TableServices {
    Tables& tables;
    GameServer& server;
    Accounts& accounts;
    const Zones& zones;
    Random& random;
};

/// What a table's owner may choose.
struct TableSettings {
    /// The numbers are those on the wire.
    enum class Mode { Open = 0, AskToPlay = 1, KeepScores = 2 };

    int stake = 1000;
    Millis turnTime = 20s;
    Remeld remeld = Remeld::LastPays;
    bool cardPassing = true;
    bool kitty = false;
    Mode mode = Mode::Open;
    /// Empty for an open table.
    QString password;
};

/// A game room: who sits where, its settings and its kitty, and the dealer who works there.
class Table : public Scope {
public:
    static constexpr int SEATS = 4;
    /// How long an owner may keep the others waiting for the deal.
    static constexpr std::chrono::seconds DEAL_LIMIT = 97s;

    Table(Place place, const TableServices& services);

    const Place& place() const { return place_; }
    const Zone& zone() const { return services_.zones.at(place_.zone); }
    Room& room() const { return room_; }
    Dealer& dealer() { return dealer_; }
    const Dealer& dealer() const { return dealer_; }
    Cashier& cashier() const { return *cashier_; }
    void setCashier(Cashier& cashier) { cashier_ = &cashier; }

    const TableSettings& settings() const { return settings_; }
    /// Holds from the next deal until the table has been left empty.
    void configure(const TableSettings& settings);
    GameRules rules() const;
    Coins kitty() const { return kitty_; }
    void setKitty(Coins kitty);

    /// Players and spectators.
    std::vector<Peer*> peers() const;
    /// The players who are here, in turn order.
    std::vector<Peer*> players() const;
    /// Null at an empty table and in a tournament.
    Peer* owner() const;
    bool isEmpty() const { return room_.userList().empty() && !dealer_.isBusy(); }
    bool hasFreeSeat() const { return !dealer_.isBusy() && room_.userCount < SEATS; }
    /// Whether a newcomer gets a free seat without being called to it.
    bool seatsAnyone() const;
    /// Whether anyone but bots is here.
    bool hasPeople() const;

    /// Lets the peer in without a check: to its seat in the running game, to a free seat, or else to watch.
    void admit(Peer& peer);
    /// Gives a spectator a seat, if one is free.
    void seat(Peer& peer);

private:
    friend class Dealer;
    friend class Tables;

    void onEntered(Peer& peer);
    void onLeft();
    void onSeatsChanged();
    void unseatThePoor();
    void announceChange();
    void watchOwner();
    void reset();
    TableSettings defaultSettings() const;
    DataObject settingVariables() const;
    int nextPlayerId() const;

    Place place_;
    const TableServices& services_;
    TableSettings settings_;
    Coins kitty_ = 0;
    Room& room_;
    Cashier* cashier_;
    Dealer dealer_;
    /// The owner whom the countdown to the deal is running for, and when it ends.
    const Account* awaitedOwner_ = nullptr;
    Millis dealDue_ = 0ms;
    Connection dealTimer_;
};

} // namespace zelk::sandbox
