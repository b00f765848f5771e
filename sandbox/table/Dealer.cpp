#include "sandbox/table/Dealer.h"

#include "platform/Random.h"
#include "platform/events/Scheduler.h"
#include "sandbox/game/Strategy.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/table/TableWire.h"
#include "sandbox/table/Tables.h"

#include <algorithm>
#include <stdexcept>

namespace zelk::sandbox {
namespace {

std::optional<int> find(const std::vector<Dealer::Seat>& seats, const Account* account) {
    const auto found = std::ranges::find(seats, account, &Dealer::Seat::account);
    return found == seats.end() ? std::nullopt : std::optional(int(found - seats.begin()));
}

/// A partial lay-down and a wrong accusation leave the clock running.
bool restartsClock(const Act& act) {
    return act.type != ActType::Accuse && !(act.type == ActType::LayDown && act.nextAct == ActType::LayDown);
}

} // namespace

const Game& Dealer::dealt() const {
    if (!game_)
        throw std::logic_error("no game has been dealt at this table");
    return *game_;
}

Game& Dealer::dealt() {
    if (!game_)
        throw std::logic_error("no game has been dealt at this table");
    return *game_;
}

bool Dealer::canDeal() const {
    return !isBusy() && table_.room().userCount >= 2;
}

void Dealer::deal() {
    if (!canDeal())
        return;
    // Dispatched before the players, rules and deck are read, so what a listener changes at the
    // table counts for this deal.
    services_.tables.dealing.dispatch(table_);
    std::vector<Seat> seats;
    for (const Peer* player : table_.players())
        seats.push_back({&player->account, player->user->playerId});

    // The winner is looked up again because the seats may have changed since the last game. If he
    // sits at index 2 now, the shuffle gets 2; if he has gone, it gets 0. The game itself is told
    // of him only when he won by going out.
    const auto lastWinner = find(seats, lastWinner_);
    // Must be read before emplace destroys the old game.
    const std::optional<Ending> lastEnding = game_ ? game_->ending() : std::nullopt;
    const bool wentOutLast = lastEnding && lastEnding->kind == Ending::Kind::WentOut;
    game_.emplace(
        table_.rules(),
        Deal::shuffled(int(seats.size()), lastWinner.value_or(0), services_.random, services_.tables.takeDeck()),
        wentOutLast ? lastWinner : std::nullopt);
    seats_ = std::move(seats);
    // indexOf finds nobody while the table is Waiting, so the phase has to change before each
    // player is sent the deal from his own seat.
    phase_ = Phase::Dealing;
    // Stays fixed during the game, as the base to which showKitty and sumUp refer.
    kittyAtDeal_ = table_.kitty();
    ++gamesDealt_;
    ++gameNumber_;

    services_.server.setVariables(table_.room(),
                                  {{u"c"_s, dealt().playerCount()}, {u"l"_s, keptPlayers()}, {u"n"_s, gameNumber_}});
    for (const Peer* peer : table_.peers())
        services_.server.push(peer->account, u"l"_s, TableWire::deal(dealt().deal(), indexOf(peer->account)));
    scheduler().after(this, DEAL_TIME, &Dealer::start);
    table_.announceChange();
}

void Dealer::start() {
    phase_ = Phase::Playing;
    turnStart_ = scheduler().now();
    services_.server.push(table_.room(), u"a"_s, TableWire::start(dealt(), OPENING_TIME));
    showKitty();
    watchTurn();
    table_.announceChange();
}

std::optional<Refusal> Dealer::play(const Act& act) {
    // Outside Playing the move is refused without reaching the game. Refused moves are only noted:
    // nothing is sent and the clock runs on.
    if (const auto refusal = phase_ == Phase::Playing ? dealt().play(act) : Refusal::NotAsked) {
        refusals_.emplace_back(act, *refusal);
        return refusal;
    }

    // From here on the move is taken as the game recorded it, not as it was passed in.
    const Act& accepted = dealt().history().back();
    for (const Peer* peer : table_.peers())
        services_.server.push(peer->account, TableWire::commandOf(accepted.type),
                              TableWire::echo(accepted, indexOf(peer->account)));
    showKitty();
    if (restartsClock(accepted))
        turnStart_ = scheduler().now();
    watchTurn();
    if (dealt().ending())
        scheduler().after(this, LAST_MOVE_TIME, &Dealer::sumUp);
    table_.announceChange();
    return std::nullopt;
}

void Dealer::watchTurn() {
    // May be called at any time: the timer is replaced, but the time left is still counted from
    // turnStart_, so another call does not lengthen the turn.
    turnTimer_.cancel();
    if (phase_ != Phase::Playing || dealt().ending())
        return;
    const Millis addedTime = dealt().history().empty() ? OPENING_TIME : 0ms;
    // With a turn time of 20 s, the opening turn gets 20 + 3 + 2 = 25 s and later ones 22 s.
    // Someone away gets 3 s in all, so if he leaves 10 s into his turn, the time left is cut to 0
    // and the turn expires at once.
    const Millis allowed =
        isAway(seats_[dealt().turn()]) ? ABSENT_TURN : table_.settings().turnTime + addedTime + GRACE;
    turnTimer_ =
        scheduler().after(this, std::max(0ms, turnStart_ + allowed - scheduler().now()), &Dealer::onTurnExpired);
}

void Dealer::onTurnExpired() {
    Seat& seat = seats_[dealt().turn()];
    // Only the first missed turn sends "y". Until onPong clears the mark, the player's further
    // turns last just ABSENT_TURN.
    if (!isAway(seat)) {
        seat.isSilent = true;
        services_.server.push(*seat.account, u"y"_s);
    }
    play(standInMove(dealt()));
}

void Dealer::sumUp() {
    // Starts from the kitty at the deal, as the table's present one already includes what this
    // game has paid in.
    Purses purses{.kitty = kittyAtDeal_, .payoutPercent = table_.cashier().payoutPercent()};
    for (const Seat& seat : seats_)
        purses.players.push_back(table_.cashier().balance(*seat.account));
    settlement_ = settle(dealt(), purses);
    lastWinner_ = seats_[settlement_.places.front()].account;

    // From now on moves are refused. The settlement is only shown here; coins and experience
    // change in close().
    phase_ = Phase::Summary;
    services_.server.push(table_.room(), u"s"_s, TableWire::summary(dealt(), settlement_, uids(), logId()));
    scheduler().after(this, SUMMARY_TIME, &Dealer::close);
    table_.announceChange();
}

void Dealer::close() {
    // Paid first, because the new balances decide who keeps a seat and who may take one.
    payOut();
    table_.setKitty(settlement_.kittyLeft);
    services_.server.setVariables(table_.room(),
                                  {{u"c"_s, -1}, {u"l"_s, DataArray()}, {u"p"_s, DataObject{{u"v"_s, uids()}}}});
    services_.tables.gameEnded.dispatch(table_, settlement_);

    // Clients rebuild their player lists on "o", so whoever loses the seat must have lost it by then.
    table_.unseatThePoor();
    services_.server.push(table_.room(), u"o"_s);
    // Has to precede onSeatsChanged: a busy table has no free seat and never counts as empty, so
    // it would neither fill up nor reset.
    phase_ = Phase::Waiting;
    table_.onSeatsChanged();
}

void Dealer::payOut() {
    for (int index = 0; index < dealt().playerCount(); ++index) {
        Account& account = *seats_[index].account;
        table_.cashier().pay(account, settlement_.shares[index].coins, logId());
        services_.accounts.addExperience(account, settlement_.shares[index].experience);
    }
}

void Dealer::forgetGames() {
    // gamesDealt_ is left alone, so that log ids do not repeat at this table.
    gameNumber_ = 0;
    lastWinner_ = nullptr;
    services_.server.setVariables(table_.room(), {{u"n"_s, DataValue()}, {u"p"_s, DataValue()}});
}

void Dealer::onEntered(const Peer& peer) {
    if (!isBusy())
        return;
    services_.server.push(peer.account, u"r"_s, snapshot(indexOf(peer.account)));
    // Coming back counts as an answer: the seat is no longer silent, and a turn in progress gets
    // its full length again, counted from its start.
    onPong(peer.account);
}

void Dealer::onLeft() {
    // If the one who left has the turn, it is now cut to ABSENT_TURN.
    watchTurn();
}

void Dealer::onPong(const Account& account) {
    if (const auto index = indexOf(account)) {
        seats_[*index].isSilent = false;
        watchTurn();
    }
}

std::optional<int> Dealer::indexOf(const Account& account) const {
    // Between games the seats still list the last game's players, who must not be taken for
    // players of a running one.
    return isBusy() ? find(seats_, &account) : std::nullopt;
}

QString Dealer::logId() const {
    // The third game at table "1_4_12" is "1_4_12-3". The count rises only in deal(), so the
    // summary and the payments of a game share one id.
    return u"%1-%2"_s.arg(table_.place().name()).arg(gamesDealt_);
}

bool Dealer::isAway(const Seat& seat) const {
    // Users in the room are found by their uid written as a decimal name.
    return seat.isSilent || !table_.room().userByName(QString::number(seat.account->uid));
}

IntList Dealer::uids() const {
    IntList uids;
    for (const Seat& seat : seats_)
        uids << seat.account->uid;
    return uids;
}

DataArray Dealer::keptPlayers() const {
    DataArray players;
    for (const auto& [account, playerId, isSilent] : seats_)
        players.add(DataArray{account->uid, playerId, account->name, table_.cashier().balance(*account),
                              account->experience(), account->address()});
    return players;
}

DataObject Dealer::snapshot(std::optional<int> viewer) const {
    DataObject snapshot{{u"b"_s, TableWire::deal(dealt().deal(), viewer)}};
    // The clock has not been started for this game yet, and there are no moves to replay.
    if (phase_ == Phase::Dealing)
        return snapshot;

    DataArray messages;
    messages.add(TableWire::start(dealt(), OPENING_TIME));
    // Replays the moves as the viewer would have received them; a spectator has no index.
    for (const Act& act : dealt().history())
        messages.add(TableWire::echo(act, viewer));
    if (phase_ == Phase::Summary)
        messages.add(TableWire::summary(dealt(), settlement_, uids(), logId()));
    return snapshot.put(u"v"_s, messages).put(u"t"_s, qint64((scheduler().now() - turnStart_).count()));
}

void Dealer::showKitty() {
    // Worked out afresh from the whole game each time, so repeated calls do not add a payment
    // twice.
    table_.setKitty(kittyAtDeal_ + paidIntoKitty(dealt()));
}

} // namespace zelk::sandbox
