#pragma once

#include "sandbox/Feature.h"
#include "sandbox/server/Peer.h"
#include "sandbox/table/Cashier.h"

#include <set>

namespace zelk::sandbox {

class Table;

/// The tournament of the day, at one of its three levels. A seating window opens every `period` and lets players
/// join ("t") for `duration`; when it closes, they are seated four to a table, bots filling the empty seats, and
/// each table plays its games by itself. The best of a table passes ("sh"), which is a round ("kỳ") won.
/// The final keeps its candidates in a registration room ("tl") and can be watched ("z").
class Tournaments : public Feature {
public:
    struct Schedule {
        /// 0, 1 or 2: the level.
        int kind = 0;
        /// Seconds of the server's clock.
        qint64 openTime = 0;
        qint64 closeTime = 0;
        int period = 300;
        int duration = 120;
        int fee = 0;
        int maxRound = 3;
        /// Of the final: 2 qualifying, 3 quarter-final, 4 semi-final, 5 the final.
        int finalStage = 2;
        /// The games that a table plays.
        int games = 1;
        /// Fewer people than this waiting at a seating are sent away.
        int minPeople = 1;
        /// Bots take the seats that the people leave free.
        bool fillWithBots = true;
    };

    /// What a player has done in the tournament.
    struct Standing {
        int lastRound = 0;
        bool playing = false;
        /// A place in the final.
        bool hasPlace = true;
    };

    explicit Tournaments(Sandbox& sandbox);

    /// Replaces the tournament, and tells everyone. Until the first, no tournament is held.
    void schedule(const Schedule& schedule);
    /// The first level, its first seating window opening a minute from now, for two minutes every five.
    void openSoon();
    const Schedule& current() const { return schedule_; }
    Standing& standing(const Account& account) { return standings_[account.uid]; }
    /// Those who wait for the next seating.
    const std::vector<int>& waiting() const { return waiting_; }
    /// Seats whoever waits, at once.
    void seatNow();
    int zone() const;

private:
    /// Keeps a tournament table's points apart from the coins.
    class Points : public Cashier {
    public:
        static constexpr Coins START = 100'000;
        using Cashier::Cashier;
        Coins balance(const Account& account) const override;
        bool canAfford(const Account&, Coins) const override { return true; }
        int payoutPercent() const override { return 100; }
        void pay(Account& account, Coins amount, const QString& logId) override;
        void forget(const Account& account) { points_.erase(account.uid); }

    private:
        std::map<int, Coins> points_;
    };

    qint64 now() const;
    qint64 phase() const;
    bool isJoinable(const Account& account) const;
    DataObject record(const Account& account) const;
    void tell(const Account& account);

    void join(Peer& peer, const DataObject& params);
    void leave(Peer& peer);
    void arrange(Peer& peer, const DataObject& params);
    void onTick();
    void seat(const std::vector<Peer*>& people);
    void onGameEnded(Table& table);
    void onLeft(Table& table);
    void finish(Table& table);
    void listFinals(Peer& peer);
    void tellCandidates(const DataObject& change, int except);

    bool isHeld_ = false;
    Schedule schedule_;
    std::map<int, Standing> standings_;
    std::vector<int> waiting_;
    std::set<const Table*> running_;
    std::map<const Table*, int> gamesPlayed_;
    Points points_;
    qint64 lastPhase_ = -1;
};

} // namespace zelk::sandbox
