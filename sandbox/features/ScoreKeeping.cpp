/*
 * Keeps a running score sheet for tables in the score-keeping mode and for tournament tables. When
 * a game ends, its settlement is turned into points and added to the table's series, and the new
 * totals go out as a room variable. A request for the next deal may trim the series or start it
 * again, and a table that empties loses it. The full sheet is built on demand, for the "sh"
 * command and for other features that call history().
 */
#include "sandbox/features/ScoreKeeping.h"

#include "sandbox/Sandbox.h"
#include "sandbox/features/Playing.h"

namespace zelk::sandbox {

ScoreKeeping::ScoreKeeping(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.tables.gameEnded.add(this, &ScoreKeeping::onGameEnded);
    sandbox.feature<Playing>().dealRequested.add(this, &ScoreKeeping::onDealRequested);
    // Without this, the next people at the table would inherit the old columns. The check for a
    // series spares the room a needless update when an unscored table empties.
    sandbox.tables.changed.add(this, [this](Table& table) {
        if (table.isEmpty() && series_.contains(&table))
            restart(table);
    });
    sandbox.game.onCommand(u"sh"_s, [this](Peer& peer, const DataObject&) {
        if (const Table* table = sandbox_.tables.of(peer.account))
            sandbox_.game.push(peer.account, u"sh"_s, history(*table));
    });
}

// Builds one flat array: the names, then two entries for each game (its points and its log id),
// then the totals. Two games thus give 1 + 2 * 2 + 1 = 6 entries. No series, or one without games,
// gives an empty object.
DataObject ScoreKeeping::history(const Table& table) const {
    const auto found = series_.find(&table);
    if (found == series_.end() || found->second.games.empty())
        return {};
    const Series& series = found->second;
    QStringList names;
    for (const auto& player : series.players)
        names << player.second;
    DataArray rows{names};
    for (const Game& game : series.games) {
        IntList points;
        for (const auto& [uid, name] : series.players)
            points << (game.points.contains(uid) ? game.points.at(uid) : NO_SCORE);
        rows.add(points);
        rows.add(game.logId);
    }
    rows.add(totals(series));
    return {{u"c"_s, rows}};
}

IntList ScoreKeeping::totals(const Series& series) const {
    IntList sums;
    for (const auto& [uid, name] : series.players) {
        // An absent player adds 0 here, not NO_SCORE, which would swamp the sum.
        int sum = 0;
        for (const Game& game : series.games)
            sum += game.points.contains(uid) ? game.points.at(uid) : 0;
        sums << sum;
    }
    return sums;
}

void ScoreKeeping::restart(Table& table) {
    series_.erase(&table);
    sandbox_.game.setVariables(table.room(), {{u"s"_s, DataValue()}});
}

void ScoreKeeping::onGameEnded(Table& table, const Settlement& settlement) {
    if (table.settings().mode != TableSettings::Mode::KeepScores && !table.zone().isTournament)
        return;
    Series& series = series_[&table];
    Game game{.logId = table.dealer().logId()};
    const auto& seats = table.dealer().seats();
    // Seats and shares are paired by index, and the shorter of the two ends the loop.
    for (std::size_t index = 0; index < seats.size() && index < settlement.shares.size(); ++index) {
        const Account& account = *seats[index].account;
        const auto column = std::ranges::find(series.players, account.uid, &std::pair<int, QString>::first);
        // A new column goes at the end, so the earlier ones keep their places.
        if (column == series.players.end())
            series.players.emplace_back(account.uid, account.name);
        // The floor of 1 prevents a division by zero. The quotient loses its fraction: -2500 coins
        // at a stake of 1000 make -2 points.
        const Coins stake = std::max<Coins>(1, table.settings().stake);
        game.points[account.uid] = static_cast<int>(settlement.shares[index].coins / stake);
    }
    series.games.push_back(std::move(game));
    publish(table);
}

// The owner says how to go on after a player has left; a newcomer starts the series again.
void ScoreKeeping::onDealRequested(Table& table, const DataObject& params) {
    const auto found = series_.find(&table);
    if (found == series_.end())
        return;
    Series& series = found->second;
    const auto isSeated = [&](int uid) {
        return std::ranges::any_of(table.players(), [uid](const Peer* peer) { return peer->account.uid == uid; });
    };
    const bool hasNewcomer = std::ranges::any_of(table.players(), [&](const Peer* peer) {
        return std::ranges::find(series.players, peer->account.uid, &std::pair<int, QString>::first) ==
               series.players.end();
    });
    // 2 starts again, 0 (also the default) drops the columns of those who left, and other values
    // keep them. Dropped players' points stay in the games but no longer show, as rows and totals
    // follow the columns.
    const int mode = params.get<Byte>(u"m"_s).value_or(0);
    if (hasNewcomer || mode == 2)
        return restart(table);
    if (mode == 0)
        std::erase_if(series.players, [&](const auto& player) { return !isSeated(player.first); });
    publish(table);
}

// Totals and uids are parallel lists in column order. Callers must already have a series, since
// the lookup would otherwise create an empty one.
void ScoreKeeping::publish(Table& table) {
    const Series& series = series_[&table];
    IntList uids;
    for (const auto& player : series.players)
        uids << player.first;
    sandbox_.game.setVariables(table.room(), {{u"s"_s, DataObject{{u"s"_s, totals(series)}, {u"u"_s, uids}}}});
}

} // namespace zelk::sandbox
