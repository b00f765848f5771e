#pragma once

#include "sandbox/Feature.h"
#include "sandbox/game/Payouts.h"
#include "sandbox/server/Peer.h"

namespace zelk::sandbox {

class Table;

/// The series of games at a table that keeps scores: the totals in the room variable "s", and the whole series for
/// "sh". Points are the coins won or lost, in stakes.
class ScoreKeeping : public Feature {
public:
    /// No points in that game: the player was not at the table.
    static constexpr int NO_SCORE = std::numeric_limits<int>::min();

    explicit ScoreKeeping(Sandbox& sandbox);

    /// The record of "sh" for the table, with these extra keys.
    DataObject history(const Table& table) const;
    /// Forgets the series.
    void restart(Table& table);

private:
    struct Game {
        QString logId;
        std::map<int, int> points;
    };
    struct Series {
        /// Columns, in the order that players came in.
        std::vector<std::pair<int, QString>> players;
        std::vector<Game> games;
    };

    void onGameEnded(Table& table, const Settlement& settlement);
    void onDealRequested(Table& table, const DataObject& params);
    void publish(Table& table);
    IntList totals(const Series& series) const;

    std::map<const Table*, Series> series_;
};

} // namespace zelk::sandbox
