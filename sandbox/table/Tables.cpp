/*
 * Opens tables on demand, finds them by place, room or account, and passes the server's room
 * events on to them. Stacked decks wait in one queue shared by all the tables.
 */
#include "sandbox/table/Tables.h"

#include "sandbox/server/GameServer.h"

namespace zelk::sandbox {

Tables::Tables(GameServer& server, Accounts& accounts, const Zones& zones, Random& random)
    : services_{*this, server, accounts, zones, random}, coinCashier_(accounts) {
    // A room whose name is no place, or whose table has not been opened, is ignored: these
    // handlers look tables up but never open one.
    server.entered.add(this, [this](Peer& peer, Room& room) {
        if (Table* table = tableOf(&room))
            table->onEntered(peer);
    });
    server.left.add(this, [this](Peer&, Room& room) {
        if (Table* table = tableOf(&room))
            table->onLeft();
    });
}

Table& Tables::at(Place place) {
    if (!place.isTable() || !place.existsIn(services_.zones))
        throw std::invalid_argument("there is no table " + place.name().toStdString());
    // Builds the table inside the map only if the place is new. Map nodes do not move, so pointers
    // and references handed out earlier stay valid as more tables open.
    return tables_.try_emplace(place, place, services_).first->second;
}

Table* Tables::find(Place place) {
    const auto found = tables_.find(place);
    return found == tables_.end() ? nullptr : &found->second;
}

std::vector<Table*> Tables::all() {
    std::vector<Table*> opened;
    opened.reserve(tables_.size());
    for (auto& [place, table] : tables_)
        opened.push_back(&table);
    return opened;
}

Table* Tables::of(const Account& account) {
    const Peer* peer = services_.server.peer(account.uid);
    return peer ? tableOf(peer->room) : nullptr;
}

Table* Tables::unfinishedBy(const Account& account) {
    for (auto& [place, table] : tables_)
        if (table.dealer().indexOf(account))
            return &table;
    return nullptr;
}

StackedDeck Tables::takeDeck() {
    // With nothing queued, a default StackedDeck is returned.
    if (stackedDecks_.empty())
        return {};
    StackedDeck deck = std::move(stackedDecks_.front());
    stackedDecks_.pop_front();
    return deck;
}

Table* Tables::tableOf(const Room* room) {
    const auto place = room ? Place::fromName(room->name) : std::nullopt;
    return place ? find(*place) : nullptr;
}

} // namespace zelk::sandbox
