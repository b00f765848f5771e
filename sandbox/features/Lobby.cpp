/*
 * Seeds a made-up user count for every lobby room, lets the counts drift on a timer, and pushes
 * them to players at login and after each drift. A request to enter a room passes through join,
 * which checks the name before roomAt finds or opens the room.
 */
#include "sandbox/features/Lobby.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

Lobby::Lobby(Sandbox& sandbox) : Feature(sandbox) {
    for (const Zone& zone : sandbox.zones)
        for (int& count : userCounts_.emplace_back(zone.rooms.size()))
            count = zone.isTournament ? 0 : sandbox.random.between(20, 110);

    sandbox.game.roomRequested.add(this, &Lobby::join);
    sandbox.game.loggedIn.add(this, &Lobby::tellCounts);
    if (sandbox.options.lobbyPeriod > 0ms)
        scheduler().every(this, sandbox.options.lobbyPeriod, &Lobby::changeCounts);
}

Room& Lobby::roomAt(Place place) {
    if (Room* room = sandbox_.game.room(place.group()))
        return *room;
    Room& room = sandbox_.game.openRoom(place.group(), place.group(), false);
    // Fires only when a room is newly opened, and before join moves the first peer in.
    roomOpened.dispatch({place.zone, place.room});
    return room;
}

void Lobby::join(Peer& peer, const QString& name) {
    const auto place = Place::fromName(name);
    if (place && !place->isTable() && place->existsIn(sandbox_.zones))
        sandbox_.game.move(peer, roomAt(*place));
    else
        sandbox_.game.send(peer.account, ServerMessages::joinRefused(u"Phòng không tồn tại"_s));
}

// A count of 0 stays 0, so tournament rooms keep showing nobody. Others stay within 5 to 120: 6
// with a draw of -4 gives 2, which is raised to 5.
void Lobby::changeCounts() {
    for (auto& zone : userCounts_)
        for (int& count : zone)
            if (count > 0)
                count = std::clamp(count + sandbox_.random.between(-4, 4), 5, 120);
    for (const Peer* peer : sandbox_.game.people())
        tellCounts(*peer);
}

void Lobby::tellCounts(const Peer& peer) {
    if (peer.account.isBot)
        return;
    QStringList zones;
    for (const auto& zone : userCounts_) {
        QStringList rooms;
        for (const int count : zone)
            rooms << QString::number(count);
        // Commas part rooms and semicolons part zones: {{30, 41}, {0}} becomes "30,41;0".
        zones << rooms.join(u',');
    }
    sandbox_.game.push(peer.account, u"uc"_s, {{u"c"_s, zones.join(u';')}});
}

} // namespace zelk::sandbox
