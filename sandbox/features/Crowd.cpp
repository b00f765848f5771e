/*
 * Stages a lobby that looks alive. When a room opens, populate seats bots from a fixed pattern and
 * notes the tables in staged_; on a timer, stir then changes some of them while their room has
 * users. The show of a game is one room variable, "c", which showAsPlaying writes and stir reads
 * back. An approached table leaves staged_, and from then on stir passes it by.
 */
#include "sandbox/features/Crowd.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/Lobby.h"

namespace zelk::sandbox {
namespace {

struct Scene {
    int bots = 0;
    bool isPlaying = false;
    bool hasKitty = false;
    bool isLocked = false;
};

/// The first ten tables of every room. The others repeat them with more gaps.
constexpr std::array<Scene, 10> SCENES{{
    {.bots = 2},
    {.bots = 4, .isPlaying = true},
    {.bots = 1, .hasKitty = true},
    {},
    {.bots = 3, .isPlaying = true, .hasKitty = true},
    {.bots = 2, .isLocked = true},
    {.bots = 4, .isPlaying = true},
    {},
    {.bots = 3},
    {.bots = 2, .isPlaying = true},
}};

} // namespace

Crowd::Crowd(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.feature<Lobby>().roomOpened.add(this, &Crowd::populate);
    sandbox.tables.approached.add(this, &Crowd::release, 1);
    if (sandbox.options.lobbyPeriod > 0ms)
        scheduler().every(this, sandbox.options.lobbyPeriod, &Crowd::stir);
}

void Crowd::populate(Place room) {
    const Zone& zone = sandbox_.zones[room.zone];
    if (!sandbox_.options.crowd || zone.isTournament)
        return;

    constexpr int SCENE_COUNT = SCENES.size();
    for (Place place{room.zone, room.room, 0}; place.table < TABLES_PER_ROOM; ++place.table) {
        const Scene& scene = SCENES.at(place.table % SCENE_COUNT);
        // Table 12 takes scene 2 with range 1, so it is left out with a chance of 0.35. Tables 0
        // to 9 have range 0, where only an empty scene or an existing table leads to a skip.
        const int range = place.table / SCENE_COUNT;
        if (scene.bots == 0 || sandbox_.tables.find(place) || sandbox_.random.chance(0.35 * range))
            continue;

        Table& table = sandbox_.tables.at(place);
        TableSettings settings = table.settings();
        // The first table is always open to anyone who may enter the zone.
        const int dearest = std::min<int>(place.table, int(zone.stakes.size()) / 2);
        // The bound grows with the table number up to half the list: with 6 stakes it is index 2
        // for table 2 and index 3 for table 9.
        settings.stake = zone.stakes[sandbox_.random.between(0, dearest)];
        settings.kitty = scene.hasKitty;
        settings.password = scene.isLocked && zone.canLockBoard ? PASSWORD.toString() : QString();
        table.configure(settings);
        for (int seated = 0; seated < scene.bots; ++seated)
            sandbox_.feature<Bots>().addTo(table);
        showAsPlaying(table, scene.isPlaying);
        staged_[place] = &table;
    }
}

void Crowd::stir() {
    Bots& bots = sandbox_.feature<Bots>();
    for (const auto& [place, table] : staged_) {
        const bool isWatched = sandbox_.game.room(place.group())->userCount > 0;
        if (!isWatched || table->dealer().isBusy() || !sandbox_.random.chance(0.2))
            continue;

        // A game ends, and perhaps a player leaves; or one more comes, and a game begins.
        const bool wasPlaying = table->room().variables.get<int>(u"c"_s) != -1;
        // The count in "c" has to be taken after the seats change, so the show stops here and
        // starts again below.
        showAsPlaying(*table, false);
        if (wasPlaying && sandbox_.random.chance(0.7))
            bots.removeFrom(*table);
        else if (!wasPlaying && table->hasFreeSeat())
            bots.addTo(*table);
        showAsPlaying(*table, !wasPlaying);
    }
}

void Crowd::showAsPlaying(Table& table, bool isPlaying) {
    // A table that cannot deal gets -1 even when a game is asked for, and stir then takes it as
    // not playing.
    const bool shows = isPlaying && table.dealer().canDeal();
    sandbox_.game.setVariables(table.room(), {{u"c"_s, shows ? table.room().userCount : -1}});
}

void Crowd::release(Table& table) {
    // Erasing comes first, so a second approach does nothing. While the dealer is busy, "c" stays
    // as it is.
    if (staged_.erase(table.place()) > 0 && !table.dealer().isBusy())
        showAsPlaying(table, false);
}

} // namespace zelk::sandbox
