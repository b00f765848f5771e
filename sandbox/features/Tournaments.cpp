/*
 * Runs scheduled tournaments from the queue to the result. Players join a waiting list while the
 * tournament is open, and a one-second tick seats them in groups when the joining part of a period
 * ends; a moderator can seat chosen ones sooner. Seated tables play for points kept here instead
 * of coins, and go on dealing until the set number of games is reached or no deal is possible.
 * Then the table is ranked by points, the players' standings move up or fall back, and everyone is
 * sent out of the room. The set of running tables decides which game ends and departures matter,
 * so a table is taken out of it before its people are sent away.
 */
#include "sandbox/features/Tournaments.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/ScoreKeeping.h"

namespace zelk::sandbox {
namespace {

constexpr int FIRST_TOURNAMENT_ZONE = 4;
constexpr Millis TABLE_START = 3s;

} // namespace

// A player without an entry has START points; the first payment creates the entry from that
// balance.
Coins Tournaments::Points::balance(const Account& account) const {
    const auto found = points_.find(account.uid);
    return found == points_.end() ? START : found->second;
}

void Tournaments::Points::pay(Account& account, Coins amount, const QString&) {
    points_[account.uid] = balance(account) + amount;
}

Tournaments::Tournaments(Sandbox& sandbox) : Feature(sandbox), points_(sandbox.accounts) {
    sandbox.game.onCommand(u"t"_s, std::bind_front(&Tournaments::join, this));
    sandbox.game.onCommand(u"v"_s, [this](Peer& peer, const DataObject&) { leave(peer); });
    sandbox.game.onCommand(u"ta"_s, std::bind_front(&Tournaments::arrange, this));
    sandbox.game.onCommand(u"z"_s, [this](Peer& peer, const DataObject&) { listFinals(peer); });
    sandbox.game.loggedIn.add(this, [this](Peer& peer) {
        if (!peer.account.isBot)
            tell(peer.account);
    });
    sandbox.game.loggingOut.add(this, [this](Peer& peer) { leave(peer); });
    sandbox.tables.gameEnded.add(this, [this](Table& table, const Settlement&) {
        // Waits until the summary has been shown before the next deal or the result. The table may
        // stop running meanwhile, so the handler tests that again.
        if (running_.contains(&table))
            scheduler().after(this, Dealer::SUMMARY_TIME + 1s, [this, &table] { onGameEnded(table); });
    });
    sandbox.game.left.add(this, [this](Peer&, Room& room) {
        for (const Table* table : running_)
            if (&table->room() == &room)
                return onLeft(*sandbox_.tables.find(table->place()));
    });
    scheduler().every(this, 1s, &Tournaments::onTick);
}

// Whoever is left alone at a tournament's table has failed.
void Tournaments::onLeft(Table& table) {
    const std::vector<Peer*> players = table.players();
    if (players.size() > 1)
        return;
    // Taken out first, so that the departure below does not lead back here for the same table.
    running_.erase(&table);
    for (Peer* last : players) {
        // Replaces the whole standing, which also resets the round and the playing mark. In kind 2
        // the place is lost; in the other kinds it is set.
        standings_[last->account.uid] = {.hasPlace = schedule_.kind != 2};
        sandbox_.game.pushError(last->account, ExtError::TourAllLeft);
        sandbox_.game.leaveRoom(*last);
    }
}

// Each kind plays in its own zone: kind 0 in zone 4, kind 2 in zone 6.
int Tournaments::zone() const {
    return FIRST_TOURNAMENT_ZONE + schedule_.kind;
}

qint64 Tournaments::now() const {
    return scheduler().epochMillis() / 1000;
}

// Seconds since the current period began: opened at 1000 with a period of 300, the time 1700 gives
// 700 % 300 = 100. The floor of 1 avoids a division by zero. Meaningful only from the opening time
// on, which onTick() checks first.
qint64 Tournaments::phase() const {
    return (now() - schedule_.openTime) % std::max(schedule_.period, 1);
}

// Opens in one minute and closes six hours from now, both in seconds.
void Tournaments::openSoon() {
    const qint64 start = now();
    schedule({.openTime = start + 60, .closeTime = start + 6 * 3600});
}

// Replaces the running schedule. The queue is emptied, as its people joined under the old terms,
// and those online are told the new ones.
void Tournaments::schedule(const Schedule& schedule) {
    isHeld_ = true;
    schedule_ = schedule;
    waiting_.clear();
    // Marks that no phase has been seen yet, so the first tick cannot count as the end of a
    // joining time.
    lastPhase_ = -1;
    for (const Peer* person : sandbox_.game.people())
        tell(person->account);
}

bool Tournaments::isJoinable(const Account& account) const {
    const auto found = standings_.find(account.uid);
    const Standing standing = found == standings_.end() ? Standing() : found->second;
    if (schedule_.kind == 2)
        return standing.hasPlace;
    // The fee comes on top of the zone's minimum: with 5000 and a fee of 1000, 6000 coins are
    // enough and 5999 are not.
    return account.coins() >= sandbox_.zones[zone()].coinToJoin + schedule_.fee;
}

DataObject Tournaments::record(const Account& account) const {
    const auto found = standings_.find(account.uid);
    const Standing standing = found == standings_.end() ? Standing() : found->second;
    // The first seating comes when the first joining time runs out; "e" counts the seconds down to
    // it and then stays at 0.
    const qint64 firstSeating = schedule_.openTime + schedule_.duration;
    DataObject o{{u"t"_s, Byte(schedule_.kind)},
                 {u"j"_s, isJoinable(account)},
                 {u"o"_s, int(schedule_.openTime)},
                 {u"c"_s, int(schedule_.closeTime)},
                 {u"p"_s, schedule_.period},
                 {u"d"_s, schedule_.duration},
                 {u"r"_s, Byte(standing.lastRound)},
                 {u"f"_s, schedule_.fee},
                 {u"e"_s, int(std::max<qint64>(firstSeating - now(), 0))},
                 {u"g"_s, standing.playing},
                 {u"m"_s, Byte(schedule_.maxRound)}};
    if (schedule_.kind == 2)
        o.put(u"h"_s, Byte(schedule_.finalStage));
    return o;
}

void Tournaments::tell(const Account& account) {
    if (!isHeld_)
        return;
    sandbox_.game.push(account, u"tc"_s, record(account));
}

void Tournaments::join(Peer& peer, const DataObject& params) {
    const int wanted = params.require<Byte>(u"z"_s);
    Account& account = peer.account;
    // The opening second is included, the closing second is not.
    if (!isHeld_ || wanted != zone() || now() < schedule_.openTime || now() >= schedule_.closeTime)
        return sandbox_.game.pushError(account, ExtError::TourClosed);
    // Tested before the qualification, since a player who has paid the fee may no longer have the
    // coins to join.
    if (standing(account).playing) {
        // Back to the table that the player left while it played.
        if (Table* table = sandbox_.tables.unfinishedBy(account))
            table->admit(peer);
        return;
    }
    if (!isJoinable(account))
        return sandbox_.game.pushError(account, ExtError::TourNotQualified);
    if (std::ranges::find(waiting_, account.uid) != waiting_.end())
        return;
    waiting_.push_back(account.uid);
    // The newcomer gets the complete list, himself included, while the others get just his entry.
    // The list is flat with three values a person, so two candidates make six values.
    if (schedule_.kind == 2) {
        DataArray everyone;
        for (const int uid : waiting_)
            for (const DataValue& value :
                 DataArray{uid, sandbox_.accounts.find(uid)->name, sandbox_.accounts.find(uid)->coins()})
                everyone.add(value);
        sandbox_.game.push(account, u"tl"_s, {{u"v"_s, everyone}});
        tellCandidates({{u"v"_s, DataArray{account.uid, account.name, account.coins()}}}, account.uid);
    }
}

// Serves both the command and logging out; for someone who is not waiting it does nothing. No fee
// has been taken at this point, so none is returned.
void Tournaments::leave(Peer& peer) {
    const auto found = std::ranges::find(waiting_, peer.account.uid);
    if (found == waiting_.end())
        return;
    waiting_.erase(found);
    if (schedule_.kind == 2)
        tellCandidates({{u"i"_s, IntList{peer.account.uid}}}, peer.account.uid);
}

void Tournaments::tellCandidates(const DataObject& change, int except) {
    for (const int uid : waiting_)
        if (uid != except)
            if (const Account* candidate = sandbox_.accounts.find(uid))
                sandbox_.game.push(*candidate, u"tl"_s, change);
}

// A moderator seats the candidates of his choice at once.
void Tournaments::arrange(Peer& peer, const DataObject& params) {
    if (!peer.account.isModerator)
        return;
    std::vector<Peer*> chosen;
    // Erasing from the queue is also the test that the uid was waiting, so a uid named twice is
    // seated once. Someone offline is passed over and stays in the queue.
    for (const int uid : params.require<IntList>(u"u"_s))
        if (Peer* candidate = sandbox_.game.peer(uid); candidate && std::erase(waiting_, uid))
            chosen.push_back(candidate);
    seat(chosen);
}

void Tournaments::onTick() {
    if (!isHeld_ || now() < schedule_.openTime || now() >= schedule_.closeTime)
        return;
    const qint64 at = phase();
    // True on the tick that crosses from the joining time into the rest of the period: with a
    // duration of 120, a step from 119 to 120 seats the queue, and 120 to 121 does not.
    const bool closes = lastPhase_ >= 0 && lastPhase_ < schedule_.duration && at >= schedule_.duration;
    lastPhase_ = at;
    if (closes)
        seatNow();
}

void Tournaments::seatNow() {
    std::vector<Peer*> people;
    // The queue is emptied whatever follows, so those refused for lack of players have to join
    // again.
    for (const int uid : std::exchange(waiting_, {}))
        if (Peer* person = sandbox_.game.peer(uid))
            people.push_back(person);
    if (people.empty())
        return;
    if (static_cast<int>(people.size()) < schedule_.minPeople) {
        const ExtError why = schedule_.kind == 2 ? ExtError::FinalLacksPlayers : ExtError::TourLacksPlayers;
        for (const Peer* person : people)
            sandbox_.game.pushError(person->account, why);
        return;
    }
    seat(people);
}

void Tournaments::seat(const std::vector<Peer*>& people) {
    // One table for every SEATS people; the last takes whoever remains.
    for (std::size_t first = 0; first < people.size(); first += Table::SEATS) {
        Place place{zone(), 0, 0};
        // Takes the first empty table of the zone. A group seated in an earlier round makes its
        // table non-empty, so the next group moves on.
        while (!sandbox_.tables.at(place).isEmpty())
            ++place.table;
        Table& table = sandbox_.tables.at(place);
        // From here the table's stakes are paid in tournament points; the entry fee below still
        // comes out of the player's coins.
        table.setCashier(points_);
        TableSettings settings = table.settings();
        settings.stake = 1000;
        settings.turnTime = 15s;
        table.configure(settings);
        running_.insert(&table);
        // Tables are used again, so the count of an earlier tournament must go.
        gamesPlayed_[&table] = 0;
        for (std::size_t index = first; index < std::min(people.size(), first + Table::SEATS); ++index) {
            Peer& person = *people[index];
            standing(person.account).playing = true;
            if (schedule_.fee > 0)
                sandbox_.accounts.moveCoins(person.account, -schedule_.fee, CoinReason::Adjustment);
            table.admit(person);
            table.seat(person);
        }
        while (schedule_.fillWithBots && table.players().size() < Table::SEATS)
            sandbox_.feature<Bots>().addTo(table);
        scheduler().after(this, TABLE_START, [&table] { table.dealer().deal(); });
    }
}

void Tournaments::onGameEnded(Table& table) {
    if (!running_.contains(&table))
        return;
    // With three games set, the counts 1 and 2 deal again and 3 finishes. A table that cannot deal
    // finishes early.
    if (++gamesPlayed_[&table] < schedule_.games && table.dealer().canDeal())
        return table.dealer().deal();
    finish(table);
}

// The best of the table pass: one on the first two levels, two in the final.
void Tournaments::finish(Table& table) {
    // Done first, so that the departures at the end are not taken for players giving up.
    running_.erase(&table);
    ScoreKeeping& scores = sandbox_.feature<ScoreKeeping>();
    DataObject result = scores.history(table);
    std::vector<const Account*> players;
    for (const Peer* player : table.players())
        players.push_back(&player->account);
    // Ranked by points, best first; ties keep the order of the table's players.
    std::ranges::stable_sort(players, std::greater{}, [&](const Account* a) { return points_.balance(*a); });

    IntList all;
    for (const Account* account : players)
        all << account->uid;
    const std::size_t passing = schedule_.kind == 2 ? 2 : 1;
    IntList winners;
    for (std::size_t place = 0; place < std::min(passing, players.size()); ++place)
        winners << players[place]->uid;
    // The columns of the history name whoever played; the record names them in that order.
    IntList columns;
    // The first entry of the history holds the column names, which are turned back into uids here.
    // With no history the list stays empty, and the ranking order is sent instead.
    for (const auto& name :
         result.get<DataArray>(u"c"_s).value_or(DataArray()).get<QStringList>(0).value_or(QStringList()))
        if (const Account* account = sandbox_.accounts.findByName(name))
            columns << account->uid;
    result.put(u"u"_s, winners);
    result.put(u"o"_s, columns.isEmpty() ? all : columns);
    result.put(u"f"_s, schedule_.kind == 2 ? schedule_.finalStage : schedule_.kind);
    sandbox_.game.push(table.room(), u"sh"_s, result);

    for (const Account* account : players) {
        Standing& standing = standings_[account->uid];
        standing.playing = false;
        const bool passed = winners.contains(account->uid);
        // With a maxRound of 3, a winner whose lastRound is 1 goes to 2, but one at 2 has won the
        // last round and returns to 0. A loser returns to 0 as well.
        const bool isEnd =
            schedule_.kind == 2 ? schedule_.finalStage == 5 : standing.lastRound + 1 >= schedule_.maxRound;
        standing.lastRound = passed && !isEnd ? standing.lastRound + 1 : 0;
        // Losing a game of the final costs the place, which isJoinable() asks for in this kind.
        if (schedule_.kind == 2 && !passed)
            standing.hasPlace = false;
        // The points may go only now, after the ranking has read them.
        points_.forget(*account);
    }
    // Must come after the history was read, because it erases the series.
    scores.restart(table);
    // The clients move their players' standing by the result themselves.
    for (Peer* peer : table.peers())
        sandbox_.game.leaveRoom(*peer);
}

// Sends three parallel lists, one entry for each running table of the final's zone: the players'
// names, the number of watchers and the table number.
void Tournaments::listFinals(Peer& peer) {
    DataArray names;
    IntList watchers;
    IntList ids;
    for (const Table* table : running_) {
        if (table->place().zone != FIRST_TOURNAMENT_ZONE + 2)
            continue;
        QStringList players;
        for (const Peer* player : table->players())
            players << player->account.name;
        names.add(players);
        // Whoever is at the table without playing: 7 people with 4 players make 3 watchers.
        watchers << static_cast<int>(table->peers().size() - table->players().size());
        ids << table->place().table;
    }
    sandbox_.game.push(peer.account, u"z"_s, {{u"b"_s, names}, {u"c"_s, watchers}, {u"n"_s, ids}});
}

} // namespace zelk::sandbox
