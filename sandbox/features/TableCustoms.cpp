/*
 * Lets the people at a table run it through game commands: the owner changes settings, spectators
 * ask for a seat, players let them in, and players vote to send someone away. Requests and
 * acceptances are kept per table, and a uid moves from the first list to the second when a player
 * accepts it. Kick votes are kept per table too, one at a time, and are counted after each
 * accepted kick command. Leaving the room wipes a person's uid from both lists, so whoever comes
 * back has to ask again.
 */
#include "sandbox/features/TableCustoms.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

TableCustoms::TableCustoms(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"e"_s, std::bind_front(&TableCustoms::configure, this));
    sandbox.game.onCommand(u"ul"_s, std::bind_front(&TableCustoms::sendLists, this));
    sandbox.game.onCommand(u"rp"_s, std::bind_front(&TableCustoms::askToPlay, this));
    sandbox.game.onCommand(u"ap"_s, std::bind_front(&TableCustoms::accept, this));
    sandbox.game.onCommand(u"k"_s, std::bind_front(&TableCustoms::kick, this));
    sandbox.game.left.add(this, &TableCustoms::onLeft);
}

// Looks up without inserting, so a table where nobody has asked yields an empty list.
IntList TableCustoms::requests(const Table& table) const {
    const auto found = asking_.find(&table);
    return found == asking_.end() ? IntList() : found->second.requests;
}

IntList TableCustoms::accepted(const Table& table) const {
    const auto found = asking_.find(&table);
    return found == asking_.end() ? IntList() : found->second.accepted;
}

// Only the owner, between games; what is not named stays, and what makes no sense is refused whole.
void TableCustoms::configure(Peer& peer, const DataObject& params) {
    Table* table = sandbox_.tables.of(peer.account);
    if (!table || table->owner() != &peer || table->dealer().isBusy())
        return;
    // Changes gather in this copy and reach the table only in the last step, so a return on the
    // way leaves it untouched. A stake that is not on offer drops the whole message; a turn time,
    // remeld or mode out of range is merely skipped and the rest still applies.
    TableSettings settings = table->settings();
    if (const auto stake = params.get<int>(u"k"_s)) {
        if (!table->zone().stakes.contains(*stake) && *stake != table->zone().stakes.front())
            return;
        settings.stake = *stake;
    }
    // In milliseconds, 8 to 20 seconds with both ends allowed.
    if (const auto time = params.get<int>(u"t"_s); time && *time >= 8000 && *time <= 20000)
        settings.turnTime = Millis(*time);
    // The bounds are checked before the cast, which would take any number.
    if (const auto remeld = params.get<Byte>(u"u"_s); remeld && *remeld >= 0 && *remeld <= 2)
        settings.remeld = Remeld(*remeld);
    if (const auto passing = params.get<bool>(u"a"_s))
        settings.cardPassing = *passing;
    if (const auto mode = params.get<Byte>(u"m"_s); mode && *mode >= 0 && *mode <= 2)
        settings.mode = TableSettings::Mode(*mode);
    // The kitty can be switched on at any time, but off only while it holds nothing, so no coins
    // are stranded in it.
    if (const auto kitty = params.get<bool>(u"g"_s); kitty && (*kitty || table->kitty() == 0))
        settings.kitty = *kitty;
    if (const auto password = params.get<QString>(u"d"_s); password && table->zone().canLockBoard)
        settings.password = password->left(4);
    // Checked against the copy, hence against the new stake if one was sent.
    if (!table->cashier().canAfford(peer.account, settings.stake))
        return;
    table->configure(settings);
}

void TableCustoms::sendLists(Peer& peer, const DataObject&) {
    const Table* table = sandbox_.tables.of(peer.account);
    if (!table)
        return;
    IntList everyone;
    for (const Peer* here : table->peers())
        everyone << here->account.uid;
    sandbox_.game.push(peer.account, u"ul"_s,
                       {{u"l"_s, everyone}, {u"r"_s, requests(*table)}, {u"a"_s, accepted(*table)}});
}

void TableCustoms::askToPlay(Peer& peer, const DataObject&) {
    Table* table = sandbox_.tables.of(peer.account);
    // Asking makes sense only for a spectator, and only where seats are not open to everyone.
    if (!table || peer.user->isPlayer() || table->settings().mode == TableSettings::Mode::Open)
        return;
    IntList& requests = asking_[table].requests;
    // A repeated request is not announced to the room again.
    if (requests.contains(peer.account.uid))
        return;
    requests << peer.account.uid;
    sandbox_.game.push(table->room(), u"rp"_s, {{u"u"_s, peer.account.uid}});
}

// Any player may let a spectator in; he takes a free seat at once, or else the first one that comes free.
void TableCustoms::accept(Peer& peer, const DataObject& params) {
    Table* table = sandbox_.tables.of(peer.account);
    const int uid = params.require<int>(u"u"_s);
    if (!table || !peer.user->isPlayer())
        return;
    Asking& asking = asking_[table];
    // The count of removed entries doubles as the test: 0 means that the uid had not asked or was
    // already let in, so a second acceptance does nothing.
    if (!asking.requests.removeAll(uid))
        return;
    asking.accepted << uid;
    sandbox_.game.push(table->room(), u"ap"_s, {{u"u"_s, uid}});
    // A guest who is offline or cannot afford the stake stays on the accepted list without being
    // seated.
    if (Peer* guest = sandbox_.game.peer(uid);
        guest && table->cashier().canAfford(guest->account, table->settings().stake))
        table->seat(*guest);
}

void TableCustoms::kick(Peer& peer, const DataObject& params) {
    Table* table = sandbox_.tables.of(peer.account);
    const int kickee = params.require<int>(u"i"_s);
    const Peer* target = sandbox_.game.peer(kickee);
    if (!table || !peer.user->isPlayer() || !target || target->room != &table->room() || kickee == peer.account.uid)
        return;
    // A player cannot be voted out in the middle of a game; a spectator can.
    if (target->user->isPlayer() && table->dealer().isBusy())
        return;

    KickVote& vote = votes_[table];
    // Without "c" the command opens a vote, with the caller's own agreement in it, and replaces
    // whatever vote was running at the table. With "c" it agrees to the running vote, provided
    // that it names the same person.
    if (!params.get<bool>(u"c"_s).value_or(false)) {
        vote = {.kickee = kickee, .agreed = {peer.account.uid}};
        for (Peer* player : table->players()) {
            if (player == &peer || player->account.uid == kickee)
                continue;
            // Bots cannot answer the question, so they agree at once.
            if (player->account.isBot)
                vote.agreed.insert(player->account.uid);
            else
                sandbox_.game.push(player->account, u"k"_s, {{u"k"_s, peer.account.uid}, {u"i"_s, kickee}});
        }
    } else if (vote.kickee == kickee) {
        // The set counts a player once, however often he agrees.
        vote.agreed.insert(peer.account.uid);
    }
    // Counted right after opening as well, as the caller and the bots may already be enough.
    countVotes(*table);
}

// More than half of the players, the one to go left out, must agree.
void TableCustoms::countVotes(Table& table) {
    KickVote& vote = votes_[&table];
    Peer* target = sandbox_.game.peer(vote.kickee);
    int voters = 0;
    for (const Peer* player : table.players())
        voters += player->account.uid != vote.kickee;
    // With four players and one of them the target, there are 3 voters: one agreement fails (2 <=
    // 3), two pass (4 > 3). Against a spectator all four count, so three are needed.
    if (!target || 2 * static_cast<int>(vote.agreed.size()) <= voters)
        return;
    // The vote reference is dead after this, which is why the target was looked up before.
    votes_.erase(&table);
    sandbox_.game.push(target->account, u"d"_s, {{u"b"_s, table.place().name()}});
    sandbox_.game.leaveRoom(*target);
}

void TableCustoms::onLeft(Peer& peer, Room& room) {
    for (auto& [table, asking] : asking_)
        if (&table->room() == &room) {
            asking.requests.removeAll(peer.account.uid);
            asking.accepted.removeAll(peer.account.uid);
        }
}

} // namespace zelk::sandbox
