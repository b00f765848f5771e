/*
 * Leads a player to a table and ends in admit, or tells the client why not. An unfinished game
 * goes first: both join and quickJoin offer the way back to it before they seat anyone elsewhere.
 * quickJoin looks for a table with people that meets the wish, and failing that sets up an empty
 * one from emptyTableIn.
 */
#include "sandbox/features/Joining.h"

#include "sandbox/Sandbox.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/Invitations.h"
#include "sandbox/features/Lobby.h"

namespace zelk::sandbox {
namespace {

/// What a quick join asks for. Whatever it leaves open is anything.
struct Wish {
    explicit Wish(const DataObject& params)
        : zone(params.require<Byte>(u"z"_s)),
          minStake(params.get<int>(u"i"_s)),
          maxStake(params.get<int>(u"a"_s)),
          kitty(params.get<bool>(u"g"_s)) {
        // A kind outside the range of Remeld is treated like none at all, so it never reaches the
        // cast.
        if (const auto kind = params.get<Byte>(u"u"_s);
            kind && *kind >= Byte(Remeld::Off) && *kind <= Byte(Remeld::EachPays))
            remeld = Remeld(*kind);
    }

    // A bound left open falls back to the stake itself and so holds: with a minimum of 500 and no
    // maximum, 1000 passes and 200 does not.
    bool allows(int stake) const { return stake >= minStake.value_or(stake) && stake <= maxStake.value_or(stake); }

    // A locked table never matches, so quickJoin can admit without asking for a password.
    bool isMetBy(const Table& table) const {
        const TableSettings& settings = table.settings();
        return table.place().zone == zone && allows(settings.stake) &&
               settings.kitty == kitty.value_or(settings.kitty) &&
               settings.remeld == remeld.value_or(settings.remeld) && settings.password.isEmpty() &&
               settings.mode == TableSettings::Mode::Open;
    }

    int zone;
    std::optional<int> minStake;
    std::optional<int> maxStake;
    std::optional<bool> kitty;
    std::optional<Remeld> remeld;
};

} // namespace

Joining::Joining(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"j"_s, std::bind_front(&Joining::join, this));
    sandbox.game.onCommand(u"q"_s, std::bind_front(&Joining::quickJoin, this));
    sandbox.game.onCommand(u"f"_s, std::bind_front(&Joining::findPlayer, this));
    sandbox.game.onCommand(u"r"_s, [this](Peer& peer, const DataObject&) {
        if (!offerResume(peer.account))
            sandbox_.game.push(peer.account, u"e"_s);
    });
}

bool Joining::offerResume(const Account& account) {
    const Table* unfinished = sandbox_.tables.unfinishedBy(account);
    if (unfinished)
        sandbox_.game.push(account, u"m"_s, {{u"b"_s, unfinished->place().name()}});
    return unfinished != nullptr;
}

void Joining::join(Peer& peer, const DataObject& params) {
    const auto numbers = params.require<ByteList>(u"v"_s);
    // Numbers that are missing become -1 or NO_TABLE instead of being read past the end: [1, 2]
    // names a room but no table.
    const Place place{numbers.value(0, -1), numbers.value(1, -1), numbers.value(2, Place::NO_TABLE)};
    const auto refuse = [&](ExtError error) { sandbox_.game.pushError(peer.account, error); };
    // Has to come before the zone is used as an index and before at(), which makes a table that
    // does not exist yet.
    if (!place.isTable() || !place.existsIn(sandbox_.zones))
        return refuse(ExtError::NoSuchTable);

    // A tournament's tables can be watched, but only the tournament opens them and gives out their seats.
    const bool isTournament = sandbox_.zones[place.zone].isTournament;
    Table* table = isTournament ? sandbox_.tables.find(place) : &sandbox_.tables.at(place);
    if (!table || (isTournament && table->isEmpty()))
        return refuse(ExtError::NoSuchTable);

    // Whoever already has a place with this dealer skips the checks on unfinished games, coins and
    // lock, and so can return to a game at any balance.
    if (!table->dealer().indexOf(peer.account)) {
        if (offerResume(peer.account))
            return;
        if (!isTournament && !table->cashier().canAfford(peer.account, table->settings().stake))
            return refuse(ExtError::NotEnoughCoins);
        // Last of the checks because it uses up an invitation: a player refused for lack of coins
        // keeps it for the next try.
        if (!mayPassLock(peer.account, *table, params))
            return refuse(ExtError::WrongPassword);
    }
    table->admit(peer);
}

bool Joining::mayPassLock(const Account& account, const Table& table, const DataObject& params) {
    // Redeemed on its own line, not inside the condition below, where a right password would
    // short-circuit it and leave the invitation open.
    const bool wasInvited = sandbox_.feature<Invitations>().redeem(account, table);
    const QString& password = table.settings().password;
    return password.isEmpty() || params.get<QString>(u"w"_s) == password || wasInvited || account.isModerator;
}

void Joining::quickJoin(Peer& peer, const DataObject& params) {
    const Wish wish(params);
    if (offerResume(peer.account))
        return;
    // An empty "q" tells the client that nothing was found.
    if (!Place{wish.zone}.existsIn(sandbox_.zones) || sandbox_.zones[wish.zone].isTournament)
        return sandbox_.game.push(peer.account, u"q"_s);

    // The first table that fits wins. The player's present room is left out, so a quick join from
    // a table leads to another one.
    for (Table* table : sandbox_.tables.all())
        if (wish.isMetBy(*table) && table->hasFreeSeat() && table->hasPeople() && peer.room != &table->room() &&
            table->cashier().canAfford(peer.account, table->settings().stake))
            return table->admit(peer);

    const QList<int>& stakes = sandbox_.zones[wish.zone].stakes;
    // Takes the first stake in the zone's order that the wish allows: from 100, 500, 1000 with a
    // minimum of 300, that is 500.
    const auto stake = std::ranges::find_if(stakes, std::bind_front(&Wish::allows, wish));
    // No fitting stake also gives a null table, so past the next test the iterator points into the
    // list.
    Table* table = stake == stakes.end() ? nullptr : emptyTableIn(wish.zone);
    if (!table)
        return sandbox_.game.push(peer.account, u"q"_s);
    // Measured by the wished stake, since the table still has its old settings. They change only
    // once the player is known to afford it.
    if (!table->cashier().canAfford(peer.account, *stake))
        return sandbox_.game.pushError(peer.account, ExtError::NotEnoughCoins);

    TableSettings settings = table->settings();
    settings.stake = *stake;
    settings.kitty = wish.kitty.value_or(settings.kitty);
    settings.remeld = wish.remeld.value_or(settings.remeld);
    table->configure(settings);
    // With a bot for an owner, the game starts without another tap.
    if (sandbox_.options.bots.perTable > 0)
        sandbox_.feature<Bots>().addTo(*table);
    table->admit(peer);
}

Table* Joining::emptyTableIn(int zone) {
    for (Place place{zone, 0}; place.existsIn(sandbox_.zones); place = {zone, place.room + 1}) {
        // Comes before the search so that, if this opens the room, Crowd has seated its bots
        // before a table is judged empty.
        sandbox_.feature<Lobby>().roomAt(place);
        for (place.table = 0; place.table < TABLES_PER_ROOM; ++place.table)
            if (Table& table = sandbox_.tables.at(place); table.isEmpty() && table.settings().password.isEmpty())
                return &table;
    }
    return nullptr;
}

void Joining::findPlayer(Peer& peer, const DataObject& params) {
    const Account* wanted = sandbox_.accounts.find(params.require<int>(u"u"_s));
    const Table* table = wanted ? sandbox_.tables.of(*wanted) : nullptr;
    // An unknown player and one at no table get the same answer, an empty name.
    sandbox_.game.push(peer.account, u"f"_s, {{u"b"_s, table ? table->place().name() : QString()}});
}

} // namespace zelk::sandbox
