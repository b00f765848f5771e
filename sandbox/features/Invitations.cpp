/*
 * Sends invitations from a seated player or from a bot, and records each in open_ until it is
 * redeemed. Both ways end in send, which records the invitation, pushes it to the guest and then
 * raises invited.
 */
#include "sandbox/features/Invitations.h"

#include "sandbox/Sandbox.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/Joining.h"

#include <QUrlQuery>

namespace zelk::sandbox {

Invitations::Invitations(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"i"_s, std::bind_front(&Invitations::invite, this));
    const auto onDemand = [this](const WebRequest& request) -> HttpResponse {
        Account* guest = sandbox_.accounts.findByName(QUrlQuery(request.http.url).queryItemValue(u"name"_s));
        if (!guest || !inviteFromBot(*guest))
            return notFoundReply();
        return okReply();
    };
    sandbox.web.get(u"/sandbox/invite"_s, onDemand, WebBackEnd::Access::Anyone);
}

Table* Invitations::inviteFromBot(Account& guest, int zone) {
    Peer* peer = sandbox_.game.peer(guest.uid);
    // Checked before a table is sought, so that no bot sits down for a guest who cannot be
    // invited.
    if (!peer || sandbox_.tables.of(guest))
        return nullptr;
    Table* table = sandbox_.feature<Joining>().emptyTableIn(zone);
    if (!table)
        return nullptr;
    const Peer& host = sandbox_.feature<Bots>().addTo(*table);
    send(host.account, *table, *peer);
    return table;
}

void Invitations::send(const Account& host, Table& table, Peer& guest) {
    const Place place = table.place();
    const TableSettings& settings = table.settings();
    const DataArray invitation{Byte(place.zone), Byte(place.room),      Byte(place.table),
                               host.name,        host.coins(),          settings.stake,
                               table.kitty(),    Byte(settings.remeld), settings.cardPassing};
    // Recorded before the push and the signal, so that a join in answer to either can redeem it.
    // Inviting twice to the same table keeps one entry, which a single redeem uses up.
    open_.insert({guest.account.uid, place});
    sandbox_.game.push(guest.account, u"i"_s, {{u"v"_s, invitation}});
    invited.dispatch(guest, table);
}

void Invitations::invite(Peer& host, const DataObject& params) {
    Table* table = sandbox_.tables.of(host.account);
    if (!table)
        return;
    // Each uid is judged alone: one who is offline is passed over in silence, one at a table
    // brings the host an error, and the rest are still invited.
    for (const int uid : params.require<IntList>(u"i"_s)) {
        Peer* guest = sandbox_.game.peer(uid);
        if (!guest)
            continue;
        if (sandbox_.tables.of(guest->account)) {
            sandbox_.game.pushError(host.account, ExtError::CannotInvite);
            continue;
        }
        send(host.account, *table, *guest);
    }
}

} // namespace zelk::sandbox
