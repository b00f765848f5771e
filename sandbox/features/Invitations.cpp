#include "sandbox/features/Invitations.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

Invitations::Invitations(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"i"_s, std::bind_front(&Invitations::invite, this));
}

void Invitations::invite(Peer& host, const DataObject& params) {
    Table* table = sandbox_.tables.of(host.account);
    if (!table)
        return;
    const Place place = table->place();
    const TableSettings& settings = table->settings();
    const DataArray invitation{Byte(place.zone),  Byte(place.room),      Byte(place.table),
                               host.account.name, host.account.coins(),  settings.stake,
                               table->kitty(),    Byte(settings.remeld), settings.cardPassing};

    for (const int uid : params.require<IntList>(u"i"_s)) {
        Peer* guest = sandbox_.game.peer(uid);
        if (!guest)
            continue;
        if (sandbox_.tables.of(guest->account)) {
            sandbox_.game.pushError(host.account, ExtError::CannotInvite);
            continue;
        }
        open_.insert({uid, place});
        sandbox_.game.push(guest->account, u"i"_s, {{u"v"_s, invitation}});
        invited.dispatch(*guest, *table);
    }
}

} // namespace zelk::sandbox
