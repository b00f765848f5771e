/*
 * Manages a game room's seats, settings and kitty, and publishes them as room variables. Arrivals
 * pass through admit and onEntered; departures lead to onSeatsChanged, which fills free seats and
 * resets an empty table. Changes of seats end in announceChange, which also checks the countdown
 * for an owner who has yet to deal. Player ids give the turn order, and the lowest one marks the
 * owner.
 */
#include "sandbox/table/Table.h"

#include "platform/events/Scheduler.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/table/Tables.h"

#include <algorithm>

namespace zelk::sandbox {

// The initializers depend on the order of the members: the default settings need the place and
// services, and the room's variables need the settings and kitty.
Table::Table(Place place, const TableServices& services)
    : place_(place),
      services_(services),
      settings_(defaultSettings()),
      room_(services.server.openRoom(place.name(), place.group(), true, settingVariables().put(u"c"_s, -1))),
      cashier_(&services.tables.coinCashier()),
      dealer_(*this, services) {}

TableSettings Table::defaultSettings() const {
    return {.stake = zone().stakes.front(), .remeld = zone().remeld, .cardPassing = zone().cardPassing};
}

DataObject Table::settingVariables() const {
    return {{u"k"_s, settings_.stake},
            {u"t"_s, int(settings_.turnTime.count())},
            {u"u"_s, int(settings_.remeld)},
            {u"a"_s, settings_.cardPassing},
            {u"m"_s, int(settings_.mode)},
            {u"@"_s, settings_.kitty},
            {u"g"_s, settings_.kitty ? DataValue(double(kitty_)) : DataValue()}};
}

void Table::configure(const TableSettings& settings) {
    settings_ = settings;
    // Publishes the new settings, and empties the kitty if they do without one.
    setKitty(kitty_);
    services_.server.setLocked(room_, !settings_.password.isEmpty());
}

void Table::setKitty(Coins kitty) {
    kitty_ = settings_.kitty ? kitty : 0;
    services_.server.setVariables(room_, settingVariables());
}

GameRules Table::rules() const {
    return {settings_.stake, settings_.remeld, settings_.cardPassing, settings_.kitty, zone().canIllegalPlay};
}

std::vector<Peer*> Table::peers() const {
    return services_.server.peersIn(room_);
}

std::vector<Peer*> Table::players() const {
    std::vector<Peer*> seated = peers();
    std::erase_if(seated, [](const Peer* peer) { return !peer->user->isPlayer(); });
    std::ranges::sort(seated, {}, [](const Peer* peer) { return peer->user->playerId; });
    return seated;
}

Peer* Table::owner() const {
    return room_.userCount == 0 || zone().isTournament ? nullptr : players().front();
}

bool Table::hasPeople() const {
    return std::ranges::any_of(peers(), [](const Peer* peer) { return !peer->account.isBot; });
}

bool Table::seatsAnyone() const {
    // In the other modes only the first to come to a table without players is seated by himself.
    return !zone().isTournament && (settings_.mode == TableSettings::Mode::Open || room_.userCount == 0);
}

// Clients append a newcomer to their lists, so its id must sort last.
int Table::nextPlayerId() const {
    // Gaps are not filled: after 1, 2 and 4 comes 5.
    return room_.userCount == 0 ? 1 : players().back()->user->playerId + 1;
}

void Table::admit(Peer& peer) {
    // Comes before the seat is chosen, so a listener can still affect the choice.
    if (!peer.account.isBot && peer.room != &room_)
        services_.tables.approached.dispatch(*this);

    int playerId = User::NO_SEAT;
    // A player returning to a running game keeps his old id and thus his place in the turn order.
    if (const auto index = dealer_.indexOf(peer.account))
        playerId = dealer_.seats()[*index].playerId;
    else if (hasFreeSeat() && seatsAnyone())
        playerId = nextPlayerId();
    services_.server.move(peer, room_, playerId);
}

void Table::seat(Peer& peer) {
    if (peer.room != &room_ || peer.user->isPlayer() || !hasFreeSeat())
        return;
    services_.server.changeSeat(peer, nextPlayerId());
    announceChange();
}

void Table::onEntered(Peer& peer) {
    dealer_.onEntered(peer);
    announceChange();

    // A client starts the countdown by itself only when it finds exactly two players.
    if (awaitedOwner_ && room_.userCount > 2) {
        // 40 s into the countdown this sends 57. The deadline lies 2 s before the timer fires,
        // hence the floor of 0.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(dealDue_ - scheduler().now());
        services_.server.push(peer.account, u"b"_s, {{u"t"_s, Byte(std::max(0s, left).count())}});
    }
}

void Table::onLeft() {
    dealer_.onLeft();
    onSeatsChanged();
}

void Table::onSeatsChanged() {
    // seatsAnyone is asked again for each peer because seating one changes the answer: unless the
    // mode is Open, a table without players takes one and then stops.
    for (Peer* peer : peers())
        if (seatsAnyone() && cashier_->canAfford(peer->account, settings_.stake))
            seat(*peer);
    // Spectators or a running game prevent the reset; a table abandoned during a game is reset
    // when the dealer closes it.
    if (isEmpty())
        reset();
    announceChange();
}

void Table::unseatThePoor() {
    // The poor stay in the room as spectators. At a stake of 1000 a balance of exactly 20,000 is
    // not enough.
    for (Peer* player : players())
        if (!cashier_->canAfford(player->account, settings_.stake))
            services_.server.changeSeat(*player, User::NO_SEAT);
}

void Table::announceChange() {
    watchOwner();
    services_.tables.changed.dispatch(*this);
}

void Table::watchOwner() {
    const bool isDealDue = dealer_.canDeal() && owner() && hasPeople();
    const Account* awaited = isDealDue ? &owner()->account : nullptr;
    // While the same owner is awaited the countdown runs on, so newcomers do not prolong it; a new
    // owner gets a fresh one.
    if (std::exchange(awaitedOwner_, awaited) == awaited)
        return;
    dealTimer_.cancel();
    if (!awaited)
        return;
    dealDue_ = scheduler().now() + DEAL_LIMIT;
    // Fires after 97 + 2 = 99 s, leaving the owner's client time to act first.
    dealTimer_ = scheduler().after(this, DEAL_LIMIT + Dealer::GRACE, [this] { services_.server.leaveRoom(*owner()); });
}

void Table::reset() {
    // The default settings have no kitty, so this clears it as well.
    configure(defaultSettings());
    dealer_.forgetGames();
}

} // namespace zelk::sandbox
