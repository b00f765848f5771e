#pragma once

#include "sandbox/game/Game.h"
#include "sandbox/game/Payouts.h"
#include "sandbox/server/Peer.h"

namespace zelk::sandbox {

class Table;
struct TableServices;

/// Runs a table's games: deals, keeps the clock, tells everyone of each move, and pays out.
class Dealer : public Scope {
public:
    enum class Phase { Waiting, Dealing, Playing, Summary };

    /// A player of the game, who keeps the seat until its end even when away.
    struct Seat {
        Account* account = nullptr;
        int playerId = 0;
        /// Let a turn run out, and has not answered the ping that followed.
        bool isSilent = false;
    };

    /// The clients' deal animation takes a little over five seconds.
    static constexpr Millis DEAL_TIME = 5500ms;
    /// Added to the first turn, for sorting the hand.
    static constexpr Millis OPENING_TIME = 3s;
    /// Added to every turn, so that a client's own time-out comes first.
    static constexpr Millis GRACE = 2s;
    static constexpr Millis ABSENT_TURN = 3s;
    /// From the last move to the summary, and from there to the reset of the table.
    static constexpr Millis LAST_MOVE_TIME = 1s;
    static constexpr Millis SUMMARY_TIME = 6s;

    Dealer(Table& table, const TableServices& services) : table_(table), services_(services) {}

    /// Between games, with two players or more.
    bool canDeal() const;
    /// Does nothing unless it can.
    void deal();
    /// Plays for `act.player`, whoever asks.
    std::optional<Refusal> play(const Act& act);

    Phase phase() const { return phase_; }
    bool isBusy() const { return phase_ != Phase::Waiting; }
    /// The running game, or between games the last one; null before the first. So are the seats.
    const Game* game() const { return game_ ? &*game_ : nullptr; }
    const std::vector<Seat>& seats() const { return seats_; }
    /// The account's player index in the running game.
    std::optional<int> indexOf(const Account& account) const;
    /// Names the game in summaries and in the ledger.
    QString logId() const;
    /// Every move that was refused at this table, oldest first.
    const std::vector<std::pair<Act, Refusal>>& refusals() const { return refusals_; }

    /// The next game is the first again.
    void forgetGames();
    void onEntered(const Peer& peer);
    void onLeft();
    void onPong(const Account& account);

private:
    /// The game of every phase after the first deal.
    const Game& dealt() const;
    Game& dealt();
    void start();
    void watchTurn();
    void onTurnExpired();
    void sumUp();
    void close();
    void payOut();

    bool isAway(const Seat& seat) const;
    IntList uids() const;
    DataArray keptPlayers() const;
    DataObject snapshot(std::optional<int> viewer) const;
    void showKitty();

    Table& table_;
    const TableServices& services_;
    Phase phase_ = Phase::Waiting;
    std::optional<Game> game_;
    std::vector<Seat> seats_;
    Settlement settlement_;
    const Account* lastWinner_ = nullptr;
    int gamesDealt_ = 0;
    /// Counts from 1 since the table was last empty.
    int gameNumber_ = 0;
    Coins kittyAtDeal_ = 0;
    Millis turnStart_ = 0ms;
    Connection turnTimer_;
    std::vector<std::pair<Act, Refusal>> refusals_;
};

} // namespace zelk::sandbox
